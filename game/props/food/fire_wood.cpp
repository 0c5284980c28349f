/*
 * Burns up a piece of wood that is let go close to FirePoint. Start hands Release to the
 * TouchControl on the same node; Release measures the distance, spawns the puff and destroys the
 * node.
 */
#include "game/props/food/fire_wood.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/global_parameter.h"
#include "game/interaction/touch_control.h"

namespace game {

void fireWood::Start() {
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddDeTouch(*this, [this] { Release(); });
}

void fireWood::Release() {
    // The limit itself does not burn: at exactly 1.0 from FirePoint the log stays.
    if (IsDestroying() || glm::distance(GetNode().WorldPosition(), FirePoint) >= FireReach) return;
    if (GlobalParameter* parameters = GlobalParameter::Instance.Get())
        parameters->SpawnEffect(GlobalParameter::PuffEffect, FirePoint, 1.0f);
    GetWorld().Destroy(&GetNode());
}

namespace {
const bool registered = engine::RegisterComponent<fireWood>(
    "fireWood", [](auto& type) { type.Field("FirePoint", &fireWood::FirePoint); });
}  // namespace

}  // namespace game
