#pragma once
// Game positions from screen positions, through the room's main camera.
#include <glm/glm.hpp>

#include "engine/core/world.h"

namespace game {

// The world point the main camera sees at screen pixel (x, y) (from the bottom-left), at the
// interactive objects' depth; z is that depth.
glm::vec3 ScreenPosToGamePos(engine::World& world, const glm::vec3& screen);
// Screen pixels of a world point.
glm::vec3 GamePosToScreenPos(engine::World& world, const glm::vec3& worldPos);

}  // namespace game
