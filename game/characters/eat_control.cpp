/*
 * Runs the mouth of a character: decides each frame whether it is open and turns what is attached
 * to its base into eaten food. Start caches the mouth base and the owner's rig or cat control. For
 * a rig, Update queues new attachments in eating_ and keeps one EatInBites sequence working
 * through that queue over many frames; a cat skips the queue and eats at once. The Pending handles
 * are read here to hold the mouth open, and only the cup's and the tankard's are cleared here.
 */
#include "game/characters/eat_control.h"

#include <algorithm>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/content_names.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/sound_effects.h"
#include "game/props/food/cat_control.h"
#include "game/props/held/bottle_control.h"
#include "game/props/held/potion_control.h"
#include "game/props/liquids/beer_fill.h"
#include "game/props/liquids/water_fill_control.h"

namespace game {

namespace {
const char* const BiteSequence = "EatInBites";
}  // namespace

void EatControl::Start() {
    // The mouth base on this node: the object's other bases (hands, seat, body) are not it.
    BaseControl = GetNode().GetComponent<game::BaseControl>();
    if (const game::MavuObject* owner = MavuObject.Get()) {
        SpineControl = owner->GetMavuFunction<game::SpineControl>();
        SpineControlAiRen = owner->GetMavuFunction<game::SpineControlAiRen>();
        CatControl = owner->GetMavuFunction<game::CatControl>();
    }
}

std::vector<CharacterRigModule*> EatControl::Rigs() const {
    std::vector<CharacterRigModule*> rigs;
    if (game::SpineControl* human = SpineControl.Get()) rigs.push_back(human);
    if (game::SpineControlAiRen* dwarf = SpineControlAiRen.Get()) rigs.push_back(dwarf);
    return rigs;
}

// The tags are tried in order, so a name holding both gives DazedFoodTag.
std::string EatControl::ExpressionOf(const std::string& objectName) {
    for (std::string_view tag : {content_names::DazedFoodTag, content_names::SadFoodTag}) {
        if (objectName.find(tag) != std::string::npos) return std::string(tag);
    }
    return "";
}

void EatControl::Update() {
    const std::vector<CharacterRigModule*> rigs = Rigs();
    game::BaseControl* mouth = BaseControl.Get();
    if (!mouth) return;
    if (rigs.empty()) {
        if (game::CatControl* cat = CatControl.Get()) CatUpdate(*cat);
        return;
    }
    // An empty result leaves the mouth as it was, which differs from false, since false closes it.
    if (const std::optional<bool> open = MouthOpens()) {
        for (CharacterRigModule* rig : rigs) {
            if (*open) {
                rig->SetOpenMouse();
            } else {
                rig->SetDefaultMouse();
            }
        }
    }

    // An attachment stays listed for as long as its food is being chewed, so each handle is looked
    // up first and queued just once.
    for (const auto& [find, record] : mouth->Attachments) {
        if (std::find(eating_.begin(), eating_.end(), find) == eating_.end())
            eating_.push_back(find);
    }
    // A running sequence picks up foods queued meanwhile, so a second one is not started beside
    // it.
    if (!eating_.empty() && !IsSequenceRunning(BiteSequence))
        StartSequence(BiteSequence, EatInBites());
}

bool EatControl::OnMouth(const FindControl& food) const {
    const game::BaseControl* mouth = BaseControl.Get();
    return mouth && food.CurrentAttachment.Get() == mouth;
}

engine::Sequence EatControl::EatInBites() {
    while (!eating_.empty()) {
        // A handle copy, not a reference into the vector: Update may append to eating_ while this
        // sequence waits, which can move its elements.
        engine::Handle<FindControl> food = eating_.back();
        FindControl* find = food.Get();
        game::MavuObject* object = find ? find->MavuObject.Get() : nullptr;
        if (!find || !object || !OnMouth(*find)) {
            eating_.pop_back();
            continue;
        }
        engine::Handle<engine::Node> node(&object->GetNode());
        const glm::vec3 wholeScale = node->LocalScale();
        bool takenAway = false;
        // With Bites at 3 the food shrinks to 3/4, 1/2 and 1/4 of its whole scale, so something is
        // still visible during the last bite. Each bite holds for BiteSeconds, about 0.9 seconds
        // in all.
        for (int bite = 1; bite <= Bites; ++bite) {
            for (CharacterRigModule* rig : Rigs())
                rig->PlayAnimation(CharacterRig::Animations::Eat);
            const glm::vec3 at = GetNode().WorldPosition();
            PlayEffect(CrunchSound, true, at);
            if (GlobalParameter* global = GlobalParameter::Instance.Get())
                global->SpawnEffect(GlobalParameter::CrumbsEffect, at, 1.0f);
            // What is left after this bite, held under the lips rather than over the face.
            node->SetLocalScale(wholeScale * (1.0f - float(bite) / float(Bites + 1)));
            // The food can be destroyed or dragged off during the wait, so its handles are
            // resolved again every frame before the node is moved.
            for (float t = 0; t < BiteSeconds; t += GetWorld().Time().DeltaTime) {
                find = food.Get();
                if (!find || !node || !OnMouth(*find)) break;
                node->SetWorldPosition(GetNode().WorldPosition() - glm::vec3(0, BiteDrop, 0));
                co_await engine::NextFrame();
            }
            find = food.Get();
            if (!find || !node || !OnMouth(*find)) {
                takenAway = true;
                break;
            }
        }
        if (takenAway) {
            // The whole scale is put back, or a rescued food would stay at its bitten size and be
            // shrunk from there the next time.
            if (node) node->SetLocalScale(wholeScale);
            std::erase(eating_, food);
            continue;
        }
        // Erased by value because newer foods may now stand behind it. No wait separates this from
        // Detach, so Update cannot find the food still attached and queue it again.
        std::erase(eating_, food);
        const std::string expression = ExpressionOf(node->Name);
        find->Detach();
        GetWorld().Destroy(node.Get());
        if (!expression.empty()) StartSequence("DelayShangxin", DelayShangxin(expression));
    }
}

void EatControl::CatUpdate(game::CatControl& cat) {
    game::BaseControl& mouth = *BaseControl;
    const FindControl* food = PendingFood.Get();
    bool open = false;
    if (food && food->BasePreview.Get() == &mouth) {
        open = true;
    } else if (const WaterFillControl* cup = PendingWater.Get()) {
        if (cup->WaterFilled()) {
            open = true;
        } else {
            PendingWater = nullptr;
        }
    } else if (const BottleControl* bottle = PendingBottle.Get()) {
        open = bottle->Mouth.Get() == &mouth;
    }
    cat.SetMouth(open);
    // The last put on first; the list is copied, since detaching edits it.
    const auto eaten = mouth.Attachments;
    for (auto it = eaten.rbegin(); it != eaten.rend(); ++it) {
        FindControl* find = it->first.Get();
        game::MavuObject* object = find ? find->MavuObject.Get() : nullptr;
        if (!find || !object) continue;
        find->Detach();
        GetWorld().Destroy(&object->GetNode());
        cat.PlayEat();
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
    // A bottle or potion counts only while its Mouth names this base; with neither, the result is
    // false and the mouth closes.
    return (bottle && bottle->Mouth.Get() == mouth) || (potion && potion->Mouth.Get() == mouth);
}

// The name is taken by value because the sequence outlives the caller's string. It waits until no
// rig is eating, so that the expression is set after the chewing and not during it.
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
