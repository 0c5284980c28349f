/*
 * Turns one limb bone each frame, first choosing an angle and then stepping toward it. A plain
 * limb takes its angle from the mover's speed and direction, and TargetAngle with
 * ReachedDesiredAngle carries the choice from frame to frame. An arm replaces this with a direct
 * aim while a dragged object previews its hand, stands still while the hand is full, and otherwise
 * falls back to the swing.
 */
#include "game/characters/limb_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"

namespace game {

namespace {

float Sign(float v) {
    return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f;
}

// Share of the swing for a speed along one axis: 0 at MinLimbSpeed or below, 1 at MaxLimbSpeed.
float SwingShare(float speed) {
    const float f = (speed - GameTunables::MinLimbSpeed) /
                    (GameTunables::MaxLimbSpeed - GameTunables::MinLimbSpeed);
    return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace

LimbControl::LimbControl(MoveControl* move, float hUpper, float hLower, float vUpper, float vLower,
                         engine::Bone* targetBone)
    : Selectable(move),
      H_UpperLimit(hUpper),
      H_LowerLimit(hLower),
      V_UpperLimit(vUpper),
      V_LowerLimit(vLower),
      TargetBone(targetBone) {
    // Bone, rest angle and target start out equal, so the first frame has nothing to turn.
    DefaultRotation = ClampAngle(TargetBone->Rotation);
    TargetBone->Rotation = DefaultRotation;
    TargetAngle = DefaultRotation;
}

void LimbControl::SetActive(bool active) {
    active_ = active;
    // The turning step runs for an inactive limb too, so the target is reset with the bone.
    // Otherwise the next frame would start turning it back to the old angle.
    if (!active) {
        TargetBone->Rotation = DefaultRotation;
        TargetAngle = DefaultRotation;
    }
}

void LimbControl::PickTarget() {
    if (!active_) return;
    const float speed = Selectable ? Selectable->Speed : 0.0f;
    // A null Selectable counts as speed 0 and, with a minimum of 0 or more, leaves here, before
    // Selectable is dereferenced below.
    if (speed <= GameTunables::MinLimbSpeed) {
        // A target set while moving is finished first.
        if (ReachedDesiredAngle) TargetAngle = DefaultRotation;
        return;
    }
    const glm::vec3 direction = Selectable->Direction;
    const float h = speed * direction.x;
    const float f = SwingShare(std::abs(h));
    const float limit = h > 0 ? H_UpperLimit : H_LowerLimit;
    const float v = speed * direction.y;
    const float g = SwingShare(std::abs(v));
    const float vlimit = v > 0 ? V_UpperLimit : V_LowerLimit;

    // Angles are compared in 0..360: poses may leave the bone at, say, -20 for 340.
    const float angle = ClampAngle(limit * f + vlimit * g + DefaultRotation);
    const float current = ClampAngle(TargetAngle);
    const float r = ClampAngle(TargetBone->Rotation);
    // A new angle is taken freely only after the last one was reached, which keeps small changes
    // of direction from making the limb jitter. With the bone at 30 on its way to 50, an angle of
    // 60 is accepted and 40 is ignored.
    if (ReachedDesiredAngle) {
        TargetAngle = angle;
        ReachedDesiredAngle = false;
    } else if ((current < r && angle < current) || (current > r && angle > current)) {
        // Only pushed further in the direction the bone already turns.
        TargetAngle = angle;
    }
}

void LimbControl::TurnTowardTarget(float deltaTime) {
    const float step = RotationSpeed * deltaTime;
    float rotation = ClampAngle(TargetBone->Rotation);
    const float target = ClampAngle(TargetAngle);
    rotation += step * Sign(target - rotation);
    // Snapping within one step stops the bone from swinging to and fro around its target. With a
    // step of 1.5, a bone at 99 and a target of 100, the turn gives 100.5, which is set to 100.
    if (std::abs(rotation - target) <= step) {
        ReachedDesiredAngle = true;
        rotation = target;
    }
    TargetBone->Rotation = rotation;
}

void LimbControl::UpdateLimbRotation(float deltaTime) {
    PickTarget();
    TurnTowardTarget(deltaTime);
}

void ArmControl::UpdateLimbRotation(float deltaTime) {
    // A preview on this hand comes before what the hand holds, so even a full hand reaches for the
    // dragged object. A preview on some other base does not count.
    const FindControl* pending = PendingAttach.Get();
    const BaseControl* hand = HandBase.Get();
    // A hand that holds something keeps the pose its raise left it in.
    if (hand && Active() && !hand->Attachments.empty() &&
        (!pending || pending->BasePreview.Get() != hand))
        return;
    if (!pending || !hand || pending->BasePreview.Get() != hand) {
        LimbControl::UpdateLimbRotation(deltaTime);
        return;
    }
    // The bone's place in the space of the character (the hand base's parent).
    const engine::Node* character = hand->GetNode().Parent();
    const glm::vec2 bone = TargetBone->WorldPosition();
    const glm::vec3 p = character ? character->TransformPoint({bone, 0}) : glm::vec3(bone, 0);
    const glm::vec3 object = pending->MavuObject ? pending->MavuObject->GetNode().WorldPosition()
                                                 : pending->GetNode().WorldPosition();
    glm::vec2 d(object.x - p.x, object.y - p.y);
    // Normalising a zero vector would give NaN. With the object right on the bone, d stays zero,
    // the angle becomes 270, and the aim is 135 for a left arm and 235 for a right one.
    d = glm::length(d) > 0.00001f ? glm::normalize(d) : glm::vec2(0);
    // Taking off 90 makes straight up 0 and straight left 90. An object down and to the left at
    // (-1, -1) gives -135, then -225, and 135 after the wrap.
    float a = glm::degrees(std::atan2(d.y, d.x)) - 90;
    while (a < 0) a += 360;
    while (a > 360) a -= 360;
    const bool left = hand->MyBaseAttributes.IsLeftHand;
    // The reach is held to a window of ten degrees, 125 to 135 for the left arm and 225 to 235 for
    // the right. An object straight above gives 0 and so aims at 125 or 225.
    const float c =
        left ? (a < 125 ? 125 : std::min(a, 135.0f)) : (a < 225 ? 225 : std::min(a, 235.0f));
    // The aim turns the bone directly and leaves TargetAngle and ReachedDesiredAngle alone, so the
    // swing resumes with its old target once the preview ends.
    const float rotation = ClampAngle(TargetBone->Rotation);
    const float stepSign = Sign(c - rotation);
    float turned = rotation + AimSpeed * deltaTime * stepSign;
    if (Sign(c - turned) != stepSign) turned = c;  // the step passed the aim
    TargetBone->Rotation = turned;
}

}  // namespace game
