#pragma once
// A prop with two poses, lying and standing (a book on a table or upright on a shelf, a brush in
// its holder, anything in a hand). It turns into the pose its base calls for at 720 degrees a
// second and then settles on the base again. Lying, it offers its own base; standing, it hides
// it. A prop that carries something never stands up.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/interaction/state_control.h"

namespace game {

class BaseControl;

class StandControl : public StateControl {
public:
    static constexpr float TurnSpeed = 720;  // degrees per second

    // --- authored --------------------------------------------------------------------------
    // The z rotation of the lying pose, in degrees.
    float TargetDownAngle = 90;
    // Positive turns into the lying pose toward larger angles, negative toward smaller ones.
    float DownSign = 1;
    // Indices into a base's Parameters (0 InheirtLayer, 1 BookStand, 2 BrushStand): a base
    // with any of them set makes the prop stand.
    std::vector<int> StandingParams;

    // --- run time --------------------------------------------------------------------------
    // 360 - TargetDownAngle.
    float StandReferenceAngle = 270;
    // The prop's own first base.
    engine::Handle<game::BaseControl> BaseControl;

    // Takes StandReferenceAngle from the lying pose.
    void Awake() override;
    // Joins pick-up and release; looks up the own base.
    void Start() override;

    // Whether the base the prop sits on makes it stand.
    bool ShouldObjectStand();
    // Pick-up: a carried prop is held standing, unless it carries something.
    void OnSelection() override;
    // Release (also when restored in a room): the pose of the new base.
    void OnDeselect() override;
    // Lies down now (the character track puts something on the prop's base).
    void ForceDown();

private:
    engine::Sequence StandUp(bool resetLayer);
    engine::Sequence StandDown();
    bool CarriesSomething() const;
    float WrappedAngle() const;
    void Turn(float degreesPerSecond);
    void ShowOwnBase(bool show);
};

}  // namespace game
