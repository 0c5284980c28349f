/*
 * Drives a held prop's tilt and effect through one sequence that lasts from pick-up to rest.
 * OnSelection resets the prop and starts SelectionLoop; OnDeselect clears InControl and ends the
 * sound, and the same sequence goes on to swing back, wait for FindControl to arrive and call
 * ForceEnd. The effect hangs under FXref, which is how ForceEnd finds it.
 */
#include "game/props/held/spread_control.h"

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/global_parameter.h"
#include "game/interaction/find_control.h"
#include "game/interaction/sound_effects.h"
#include "game/props/held/tilt.h"
#include "game/props/held/top_point.h"

namespace game {

void SpreadControl::Start() {
    RegisterStateEvent();
    if (!FXref) FXref = &MakeTopPoint(GetNode(), "FXref");
}

float SpreadControl::WrappedAngle() const {
    return TiltOf(GetNode());
}

void SpreadControl::Turn(float degreesPerSecond) {
    TiltBy(GetNode(), degreesPerSecond);
}

void SpreadControl::Update() {
    if (engine::Node* sound = SFX.Get()) sound->SetWorldPosition(GetNode().WorldPosition());
}

void SpreadControl::OnSelection() {
    ForceEnd(false);
    InControl = true;
    // The sequence of the previous hold may still be waiting for arrival; left running, it would
    // reset the prop in the hand.
    StopAllSequences();
    StartSequence("SelectionLoop", SelectionLoop());
    SFX = PlayEffect(HeldSound, false, GetNode().WorldPosition());
}

void SpreadControl::OnDeselect() {
    InControl = false;
    if (engine::Node* sound = SFX.Get()) GetWorld().Destroy(sound);
    SFX = nullptr;
}

void SpreadControl::ForceEnd(bool resetLayer) {
    GetNode().SetLocalEulerZ(0);
    StateControl::ForceEnd(resetLayer);
    // The first child is the effect that SelectionLoop placed; when none was made there is nothing
    // to destroy.
    if (engine::Node* ref = FXref.Get(); ref && ref->ChildCount() > 0)
        GetWorld().Destroy(ref->Child(0));
}

engine::Sequence SpreadControl::SelectionLoop() {
    GlobalParameter* parameters = GlobalParameter::Instance.Get();
    engine::Node* ref = FXref.Get();
    // An index out of range or missing parameters cost only the effect; the tilt below still runs.
    if (parameters && ref && FXindex >= 0 && FXindex < int32_t(parameters->RunTimeEffects.size())) {
        const glm::vec3 at = PosOverride ? PosOverride->WorldPosition() : ref->WorldPosition();
        if (engine::Node* effect = engine::Instantiate(
                GetWorld(), parameters->RunTimeEffects[size_t(FXindex)], ref, at)) {
            effect->SetWorldPosition(at);
            effect->SetLocalRotation(glm::quat(1, 0, 0, 0));
        }
    }
    while (InControl) {
        if (WrappedAngle() < HeldAngle) {
            Turn(TurnSpeed);
        } else {
            // Removes the overshoot: in steps of 7 degrees the angle goes 56, 63, then 60.
            GetNode().SetLocalEulerZ(HeldAngle);
        }
        co_await engine::NextFrame();
    }
    while (WrappedAngle() < UprightAgain) {
        Turn(-TurnSpeed);
        co_await engine::NextFrame();
    }
    // The few degrees past upright remain until ForceEnd sets 0; without a FindControl there is no
    // wait.
    co_await engine::Until([this] {
        const game::FindControl* find = FindControl.Get();
        return !find || find->Arrived;
    });
    ForceEnd(true);
}

namespace {
const bool registered = engine::RegisterComponent<SpreadControl>("SpreadControl", [](auto& type) {
    type.Field("FXindex", &SpreadControl::FXindex)
        .Field("PosOverride", &SpreadControl::PosOverride);
});
}  // namespace

}  // namespace game
