#include "game/core/global_parameter_helpers.h"

#include <cmath>

namespace game {

float ClampAngle(float angle) {
    // fmod instead of repeated steps: exact, and no endless loop on huge or infinite angles.
    if (angle < 0) {
        angle = std::fmod(angle, 360.0f);
        if (angle < 0) angle += 360;
    } else if (angle > 360) {
        angle = std::fmod(angle, 360.0f);
        if (angle == 0) angle = 360;  // stepping down from above stops at 360, not 0
    }
    return angle;
}

void SetGlobalScale(engine::Node& node, const glm::vec3& globalScale) {
    node.SetLocalScale(glm::vec3(1.0f));
    const glm::vec3 s = node.WorldScale();
    node.SetLocalScale(globalScale / s);
}

}  // namespace game
