/*
 * Moves the node vertically by Speed times the frame's time, so a caller has to call once per
 * frame for as long as it wants travel.
 */
#include "game/props/stateful/long_cab_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/world.h"

namespace game {

void LongCabControl::MoveUp() {
    glm::vec3 p = GetNode().WorldPosition();
    if (p.y >= HighestY) return;
    // Cuts off an overshoot: from 9.375, a 0.016 s step would reach 9.391 and stops at 9.38.
    p.y = std::min(p.y + Speed * GetWorld().Time().DeltaTime, HighestY);
    GetNode().SetWorldPosition(p);
}

void LongCabControl::MoveDown() {
    glm::vec3 p = GetNode().WorldPosition();
    if (p.y <= LowestY) return;
    p.y = std::max(p.y - Speed * GetWorld().Time().DeltaTime, LowestY);
    GetNode().SetWorldPosition(p);
}

namespace {
const bool registered = engine::RegisterComponent<LongCabControl>("LongCabControl", [](auto&) {});
}  // namespace

}  // namespace game
