#include "game/characters/eat_control.h"

#include <vector>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/props/held/bottle_control.h"
#include "game/props/held/potion_control.h"
#include "game/props/liquids/beer_fill.h"
#include "game/props/liquids/water_fill_control.h"

namespace game {

void EatControl::Start() {
    // The mouth base on this node: the object's other bases (hands, seat, body) are not it.
    BaseControl = GetNode().GetComponent<game::BaseControl>();
    if (const game::MavuObject* owner = MavuObject.Get()) {
        SpineControl = owner->GetMavuFunction<game::SpineControl>();
        SpineControlAiRen = owner->GetMavuFunction<game::SpineControlAiRen>();
    }
}

std::vector<CharacterRigModule*> EatControl::Rigs() const {
    std::vector<CharacterRigModule*> rigs;
    if (game::SpineControl* human = SpineControl.Get()) rigs.push_back(human);
    if (game::SpineControlAiRen* dwarf = SpineControlAiRen.Get()) rigs.push_back(dwarf);
    return rigs;
}

std::string EatControl::ExpressionOf(const std::string& objectName) {
    for (std::string_view tag : {content_names::DazedFoodTag, content_names::SadFoodTag}) {
        if (objectName.find(tag) != std::string::npos) return std::string(tag);
    }
    return "";
}

void EatControl::Update() {
    const std::vector<CharacterRigModule*> rigs = Rigs();
    game::BaseControl* mouth = BaseControl.Get();
    if (rigs.empty() || !mouth) return;
    if (const std::optional<bool> open = MouthOpens()) {
        for (CharacterRigModule* rig : rigs) {
            if (*open) {
                rig->SetOpenMouse();
            } else {
                rig->SetDefaultMouse();
            }
        }
    }

    std::vector<engine::Handle<FindControl>> eaten;
    for (const auto& [find, record] : mouth->Attachments) eaten.push_back(find);
    for (auto it = eaten.rbegin(); it != eaten.rend(); ++it) {
        FindControl* find = it->Get();
        if (!find) continue;
        game::MavuObject* object = find->MavuObject.Get();
        engine::Node& node = object ? object->GetNode() : find->GetNode();
        const std::string expression = ExpressionOf(node.Name);
        find->Detach();
        GetWorld().Destroy(&node);
        for (CharacterRigModule* rig : rigs) rig->PlayAnimation(CharacterRig::Animations::Eat);
        if (!expression.empty()) StartSequence("DelayShangxin", DelayShangxin(expression));
    }
}

std::optional<bool> EatControl::MouthOpens() {
    const game::BaseControl* mouth = BaseControl.Get();
    if (const FindControl* food = PendingFood.Get(); food && food->BasePreview.Get() == mouth)
        return true;
    if (const WaterFillControl* cup = PendingWater.Get()) {
        if (cup->WaterFilled()) return true;
        PendingWater = nullptr;  // drunk up: the mouth closes next frame
        return std::nullopt;
    }
    if (const BeerFill* tankard = PendingBeer.Get()) {
        if (tankard->BeerFilled()) return true;
        PendingBeer = nullptr;
        return std::nullopt;
    }
    const BottleControl* bottle = PendingBottle.Get();
    const PotionControl* potion = PendingPotion.Get();
    return (bottle && bottle->Mouth.Get() == mouth) || (potion && potion->Mouth.Get() == mouth);
}

engine::Sequence EatControl::DelayShangxin(std::string name) {
    auto eating = [this] {
        for (const CharacterRigModule* rig : Rigs()) {
            if (rig->Eating) return true;
        }
        return false;
    };
    while (eating()) co_await engine::NextFrame();
    for (CharacterRigModule* rig : Rigs()) rig->SetBiaoqing(name);
}

namespace {
const bool registered = engine::RegisterComponent<EatControl>("EatControl", [](auto&) {});
}  // namespace

}  // namespace game
