#pragma once
// A lever or a knob: dragged around its pivot it turns with the finger, within its limits.
#include <glm/glm.hpp>

#include "game/core/mavu_function.h"

namespace game {

class DragRotateControl : public MavuFunction {
public:
    // Degrees turned per world unit the finger moves.
    static constexpr float DegreesPerUnit = 10;

    // --- authored --------------------------------------------------------------------------
    // The angle range in degrees.
    float MinAngle = -45, MaxAngle = 45;

    // --- run time --------------------------------------------------------------------------
    // The current angle in degrees.
    float Angle_Save = 0;
    glm::vec3 PositionLastFrame{0.0f};

    // Joins the touch and finger-moved callbacks of the object's touch module.
    void Start() override;

    // The finger comes down at `pos`.
    void OnTouch(const glm::vec3& pos);
    // The finger has moved to `pos`: clockwise around the pivot lowers the angle.
    void OnPositionChanged(const glm::vec3& pos);
};

}  // namespace game
