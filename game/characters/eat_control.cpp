#include "game/characters/eat_control.h"

#include <vector>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/characters/spine_control.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"

namespace game {

void EatControl::Start() {
    BaseControl = GetNode().GetComponent<game::BaseControl>();
    if (const game::MavuObject* owner = MavuObject.Get())
        SpineControl = owner->GetMavuFunction<game::SpineControl>();
}

std::string EatControl::ExpressionOf(const std::string& objectName) {
    if (objectName.find("daizhi") != std::string::npos) return "daizhi";
    if (objectName.find("shangxin") != std::string::npos) return "shangxin";
    return "";
}

void EatControl::Update() {
    game::SpineControl* rig = SpineControl.Get();
    game::BaseControl* mouth = BaseControl.Get();
    if (!rig || !mouth) return;
    const FindControl* food = PendingFood.Get();
    if (food && food->BasePreview.Get() == mouth) {
        rig->SetOpenMouse();
    } else {
        rig->SetDefaultMouse();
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
        rig->PlayAnimation(CharacterRig::Animations::Eat);
        if (!expression.empty()) StartSequence("DelayShangxin", DelayShangxin(expression));
    }
}

engine::Sequence EatControl::DelayShangxin(std::string name) {
    while (SpineControl && SpineControl->Eating) co_await engine::NextFrame();
    if (game::SpineControl* rig = SpineControl.Get()) rig->SetBiaoqing(name);
}

namespace {
const bool registered = engine::RegisterComponent<EatControl>("EatControl", [](auto&) {});
}  // namespace

}  // namespace game
