#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace game {

class MoveControl;

// What a base keeps about one object on it.
struct AttachData {
    engine::Handle<MoveControl> mc;  // the object's mover, or absent
    glm::vec2 offset{0.0f};          // snap position minus the base's world position at attach time
    float Timer = 0;                 // seconds since attaching; counts while below 1
};

}  // namespace game
