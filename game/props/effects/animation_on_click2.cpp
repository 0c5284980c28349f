#include "game/props/effects/animation_on_click2.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/core/mavu_object.h"
#include "game/interaction/touch_control.h"

namespace game {

void AnimationOnClick2::Start() {
    const game::MavuObject* object = MavuObject.Get();
    if (TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr)
        touch->AddClick(*this, [this] { OnClick(); });
}

void AnimationOnClick2::OnClick() {
    GetNode().SetActive(!GetNode().ActiveSelf());
}

namespace {
const bool registered =
    engine::RegisterComponent<AnimationOnClick2>("AnimationOnClick2", [](auto&) {});
}  // namespace

}  // namespace game
