#pragma once
// Moves an object's node toward its target position.
#include <glm/glm.hpp>

#include "game/core/mavu_function.h"

namespace game {

class MoveControl : public MavuFunction {
public:
    glm::vec3 TargetPosition{0.0f};
    // Current travel speed; a release sets it to 0.
    float Speed = 0;
    // Put the node exactly on its target after each step (while the room edge-scrolls).
    bool InstantGo = false;

    // Sets where the object is to go.
    void UpdateTargetPosition(const glm::vec3& targetPos) { TargetPosition = targetPos; }
};

}  // namespace game
