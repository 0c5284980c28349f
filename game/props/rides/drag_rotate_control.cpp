/*
 * Turns finger movement into a lever's angle. OnTouch notes where the finger came down, and each
 * OnPositionChanged adds the step since the last position to Angle_Save, limits it and applies it
 * to the node.
 */
#include "game/props/rides/drag_rotate_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/core/mavu_object.h"
#include "game/interaction/touch_control.h"

namespace game {

void DragRotateControl::Start() {
    Angle_Save = 0;
    const game::MavuObject* object = MavuObject.Get();
    TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr;
    if (!touch) return;
    touch->AddTouchV3(*this, [this](const glm::vec3& pos) { OnTouch(pos); });
    touch->AddPositionChange(*this, [this](const glm::vec3& pos) { OnPositionChanged(pos); });
}

void DragRotateControl::OnTouch(const glm::vec3& pos) {
    // Without this the first move would also count the gap from where the previous drag ended.
    PositionLastFrame = pos;
}

void DragRotateControl::OnPositionChanged(const glm::vec3& pos) {
    const glm::vec3 pivot = GetNode().WorldPosition();
    const float dx = (pos.x - PositionLastFrame.x) * DegreesPerUnit;
    const float dy = (pos.y - PositionLastFrame.y) * DegreesPerUnit;
    // Right above the pivot or left below it turns the lever clockwise, the other way round
    // anticlockwise.
    const float change = (pos.y > pivot.y ? -dx : dx) + (pos.x < pivot.x ? -dy : dy);
    // Movement past a limit is dropped, not stored, so turning back takes effect at once. MinAngle
    // must not exceed MaxAngle.
    Angle_Save = std::clamp(Angle_Save + change, MinAngle, MaxAngle);
    GetNode().SetLocalEulerZ(Angle_Save);
    PositionLastFrame = pos;
}

namespace {
const bool registered =
    engine::RegisterComponent<DragRotateControl>("DragRotateControl", [](auto& type) {
        type.Field("MinAngle", &DragRotateControl::MinAngle)
            .Field("MaxAngle", &DragRotateControl::MaxAngle)
            .Field("Angle_Save", &DragRotateControl::Angle_Save);
    });
}  // namespace

}  // namespace game
