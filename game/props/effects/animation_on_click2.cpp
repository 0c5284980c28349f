/*
 * Flips its own node's active state on each tap. The touch module checks only that the callback's
 * owner still exists, so a hidden part can be tapped back into view.
 */
#include "game/props/effects/animation_on_click2.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/interaction/touch_control.h"
#include "game/props/effects/prop_state.h"

namespace game {

void AnimationOnClick2::Start() {
    if (TouchControl* touch = ObjectTouch(GetNode())) touch->AddClick(*this, [this] { OnClick(); });
}

void AnimationOnClick2::OnClick() {
    GetNode().SetActive(!GetNode().ActiveSelf());
}

namespace {
const bool registered =
    engine::RegisterComponent<AnimationOnClick2>("AnimationOnClick2", [](auto&) {});
}  // namespace

}  // namespace game
