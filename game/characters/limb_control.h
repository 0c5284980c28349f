#pragma once
// The swing of one limb of a character: while the character is carried, the limb leans against
// the movement (more the faster it goes, up to its limits), and eases back to its rest angle
// when the character stops.
#include "engine/core/object.h"
#include "engine/skeleton/bone.h"

namespace game {

class BaseControl;
class FindControl;
class MoveControl;

class LimbControl {
public:
    // Takes over `targetBone` (which must not be null) at its present rotation, brought into
    // 0..360, as its rest angle; `move` (may be null: no swing) gives speed and direction.
    // Limits are degrees added for movement right, left, up and down.
    LimbControl(MoveControl* move, float hUpper, float hLower, float vUpper, float vLower,
                engine::Bone* targetBone);
    virtual ~LimbControl() = default;

    // Only an active controller picks new angles; a pose animation owns the limb otherwise.
    bool Active() const { return active_; }
    // Switching off also puts the bone back to its rest angle.
    void SetActive(bool active);
    // Same as SetActive.
    void SetActiveValue(bool active) { SetActive(active); }

    // One frame of `deltaTime` seconds: picks the target angle, then turns the bone toward it.
    virtual void UpdateLimbRotation(float deltaTime);

    MoveControl* Selectable = nullptr;
    float H_UpperLimit = 0, H_LowerLimit = 0, V_UpperLimit = 0, V_LowerLimit = 0;
    float TargetAngle = 0;
    bool ReachedDesiredAngle = true;
    engine::Bone* TargetBone = nullptr;
    float DefaultRotation = 0;
    float RotationSpeed = 90;  // degrees per second

protected:
    // The swing toward the movement, without the turning step.
    void PickTarget();
    // Turns the bone toward TargetAngle at RotationSpeed.
    void TurnTowardTarget(float deltaTime);

private:
    bool active_ = true;
};

// An arm: swings like any limb, but reaches toward an object carried over its hand.
class ArmControl : public LimbControl {
public:
    using LimbControl::LimbControl;

    // The base on the arm's hand.
    engine::Handle<BaseControl> HandBase;
    // The dragged object that last had this hand as its preview base.
    engine::Handle<FindControl> PendingAttach;

    // Aims at an object carried over the hand; holds still while the hand holds something;
    // else swings as a limb.
    void UpdateLimbRotation(float deltaTime) override;

    // How fast an arm reaches for an object, degrees per second.
    static constexpr float AimSpeed = 60;
};

}  // namespace game
