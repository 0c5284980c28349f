#pragma once
// What a base keeps about one object on it.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace game {

class MoveControl;

struct AttachData {
    // The object's mover, or absent.
    engine::Handle<MoveControl> mc;
    // The snap position minus the base node's world position when the object was attached;
    // (0, 0) for an object without a mover.
    glm::vec2 offset{0.0f};
    // Seconds since attaching; counts while below 1.
    float Timer = 0;
    // A restored object's saved place: while Timer is below 1 the offset is corrected so that
    // the object stays there while its carrier settles into its pose (a seated character
    // raising the hand that holds it), unless the carrier is picked up meanwhile.
    std::optional<glm::vec3> KeptPlace;
};

}  // namespace game
