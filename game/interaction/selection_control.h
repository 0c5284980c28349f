#pragma once
// Lets an object be picked up and carried.
#include <glm/glm.hpp>

#include "game/core/mavu_function.h"

namespace game {

class SelectionControl : public MavuFunction {
public:
    bool Selected = false;
    // The grab point minus the node's world position at pick-up.
    glm::vec3 PositionOffset{0.0f};

    // Pick-up at game position `initPos`.
    void OnSelect(const glm::vec3& initPos);
    // The holding finger is at `newPos`.
    void UpdateSelectionPos(const glm::vec3& newPos);
    // Release.
    void OnDeselect();
};

}  // namespace game
