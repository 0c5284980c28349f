/*
 * Reads and advances a prop's z angle; scaling by the frame time makes 45 degrees a second a step
 * of 0.75 at 60 frames a second.
 */
#include "game/props/held/tilt.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/global_parameter_helpers.h"

namespace game {

float TiltOf(const engine::Node& prop) {
    return ClampAngle(prop.LocalEulerZ());
}

void TiltBy(engine::Node& prop, float degreesPerSecond) {
    prop.SetLocalEulerZ(prop.LocalEulerZ() + degreesPerSecond * prop.GetWorld().Time().DeltaTime);
}

}  // namespace game
