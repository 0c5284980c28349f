/*
 * Checks, at the moment the candy is let go, whether a "WaterDrop" collider overlaps a small
 * circle around it, and if so destroys the candy's whole node.
 */
#include "game/props/liquids/water_candy_control.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/interaction/touch_control.h"

namespace game {

void WaterCandyControl::Start() {
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddDeTouch(*this, [this] { OnDeselect(); });
}

void WaterCandyControl::OnDeselect() {
    engine::Physics2D& physics = GetWorld().Service<engine::Physics2D>();
    const glm::vec2 at(GetNode().WorldPosition());
    // One hit is enough, however many colliders overlap; with none the candy stays as it is.
    if (!physics.OverlapCircleAll(at, WaterReach, physics.Layers.GetMask({"WaterDrop"})).empty())
        GetWorld().Destroy(&GetNode());
}

namespace {
const bool registered =
    engine::RegisterComponent<WaterCandyControl>("WaterCandyControl", [](auto&) {});
}  // namespace

}  // namespace game
