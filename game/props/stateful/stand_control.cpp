/*
 * Turns a prop between two poses with sequences that replace each other: a method that starts one
 * first stops all running ones, so two turns never work on the angle together. On release the base
 * it is attached to decides through ShouldObjectStand; on pick-up only the prop's own load
 * matters. Both sequences turn, snap to the exact pose, wait for FindControl to arrive, and only
 * then call ForceEnd and switch the own base on or off.
 */
#include "game/props/stateful/stand_control.h"
#include "engine/content/registry.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/placement_companions.h"

namespace game {

void StandControl::Awake() {
    // The lying angle mirrored about upright, 90 giving 270: StandUp turns through upright until
    // it reaches this side.
    StandReferenceAngle = 360 - TargetDownAngle;
}

void StandControl::Start() {
    RegisterStateEvent();
    if (const game::MavuObject* object = MavuObject.Get())
        BaseControl = object->GetMavuFunction<game::BaseControl>();
}

bool StandControl::CarriesSomething() const {
    // Without an own base the prop counts as carrying nothing. The member hides the type of the
    // same name, hence the game:: prefix.
    const game::BaseControl* own = BaseControl.Get();
    return own && own->Count() > 0;
}

float StandControl::WrappedAngle() const {
    return ClampAngle(GetNode().LocalEulerZ());
}

void StandControl::Turn(float degreesPerSecond) {
    engine::Node& node = GetNode();
    node.SetLocalEulerZ(node.LocalEulerZ() + degreesPerSecond * GetWorld().Time().DeltaTime);
}

void StandControl::ShowOwnBase(bool show) {
    if (game::BaseControl* own = BaseControl.Get()) own->GetNode().SetActive(show);
}

bool StandControl::ShouldObjectStand() {
    if (CarriesSomething()) return false;
    const game::FindControl* find = FindControl.Get();
    const game::BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
    // With no base attached the answer is lying, so OnDeselect starts StandDown.
    if (!base) return false;
    if (base->MyBaseAttributes.IsHand()) return true;
    const auto& parameters = base->MyBaseAttributes.Parameters;
    for (int index : StandingParams) {
        // An index beyond the base's list is ignored: with StandingParams {1}, a base that has one
        // parameter does not make the prop stand.
        if (index >= 0 && index < int(parameters.size()) && parameters[size_t(index)]) return true;
    }
    return false;
}

void StandControl::OnSelection() {
    StopAllSequences();
    if (CarriesSomething()) return;  // it stays lying with its load
    StartSequence("StandUp", StandUp(false));
}

void StandControl::OnDeselect() {
    StopAllSequences();
    if (ShouldObjectStand())
        StartSequence("StandUp", StandUp(true));
    else
        StartSequence("StandDown", StandDown());
}

void StandControl::ForceDown() {
    StopAllSequences();
    StartSequence("StandDown", StandDown());
}

engine::Sequence StandControl::StandDown() {
    // While the character track is busy the turn is skipped and the pose is set at once.
    if (!CharacterTrackBusy()) {
        if (DownSign > 0) {
            while (WrappedAngle() < TargetDownAngle) {
                Turn(TurnSpeed);
                co_await engine::NextFrame();
            }
        } else {
            // From exactly 0 the loop would end at once, 0 being below a target such as 270; -1
            // reads as 359 and can turn down to it.
            if (GetNode().LocalEulerZ() == 0) GetNode().SetLocalEulerZ(-1);
            while (WrappedAngle() > TargetDownAngle) {
                Turn(DownSign * TurnSpeed);
                co_await engine::NextFrame();
            }
        }
    }
    GetNode().SetLocalEulerZ(TargetDownAngle);
    co_await engine::NextFrame();
    // Once it has settled on its base it settles again in the new pose.
    co_await engine::Until([this] {
        const game::FindControl* find = FindControl.Get();
        return !find || find->Arrived;
    });
    ForceEnd(true);
    ShowOwnBase(true);
}

engine::Sequence StandControl::StandUp(bool resetLayer) {
    if (!CharacterTrackBusy()) {
        // Back through upright, so the turn reverses the lying down.
        if (DownSign > 0) {
            // With a lying angle of 90 and steps of 12 degrees: 90, 78 and on to 6, then -6, read
            // as 354, which is past 270 and ends the turn.
            while (WrappedAngle() < StandReferenceAngle) {
                Turn(-TurnSpeed);
                co_await engine::NextFrame();
            }
        } else {
            // With a lying angle of 270 the mark is 90: the angle climbs from 270 to 354, then
            // 366, read as 6, ends the turn.
            while (WrappedAngle() > StandReferenceAngle) {
                Turn(-DownSign * TurnSpeed);
                co_await engine::NextFrame();
            }
        }
    }
    GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
    co_await engine::NextFrame();
    co_await engine::Until([this] {
        const game::FindControl* find = FindControl.Get();
        return !find || find->Arrived;
    });
    ForceEnd(resetLayer);
    // Done last, so the base is not switched off during the turn and the wait.
    ShowOwnBase(false);
}

namespace {
const bool registered = engine::RegisterComponent<StandControl>("StandControl", [](auto& type) {
    type.Field("TargetDownAngle", &StandControl::TargetDownAngle)
        .Field("DownSign", &StandControl::DownSign)
        .Field("StandingParams", &StandControl::StandingParams)
        .Field("StandReferenceAngle", &StandControl::StandReferenceAngle);
});
}  // namespace

}  // namespace game
