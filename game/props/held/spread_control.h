#pragma once
// A spreader (a wand, a brush): while held it tips to 60 degrees and shows its spreading effect,
// with a looping sound. Let go, it swings back and keeps the effect until it has come to rest on
// a base; then it stands upright again without it.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/interaction/state_control.h"

namespace engine {
class Node;
}

namespace game {

class SpreadControl : public StateControl {
public:
    static constexpr int HeldSound = 20;
    static constexpr float HeldAngle = 60;      // degrees
    static constexpr float TurnSpeed = 240;     // degrees per second, both ways
    static constexpr float UprightAgain = 270;  // a wrapped angle this large has passed upright

    // --- authored --------------------------------------------------------------------------
    // The effect shown while held: an index into the room's run-time effects.
    int32_t FXindex = 0;
    // Where the effect is placed, when not at the top centre of the prop's collider.
    engine::Handle<engine::Node> PosOverride;

    // --- run time --------------------------------------------------------------------------
    // The effect's parent, at the top centre of the collider.
    engine::Handle<engine::Node> FXref;
    bool InControl = false;
    // The looping sound while held.
    engine::Handle<engine::Node> SFX;

    // Joins pick-up and release and makes the effect's parent.
    void Start() override;
    // Keeps the looping sound with the prop.
    void Update() override;
    // Pick-up: the effect, the tilt and the sound start.
    void OnSelection() override;
    // Release: the sound stops; the prop swings back and keeps its effect until it arrives.
    void OnDeselect() override;
    // Upright, settled again and without its effect.
    void ForceEnd(bool resetLayer) override;

    // The prop's z rotation wrapped into [0, 360].
    float WrappedAngle() const;

private:
    engine::Sequence SelectionLoop();
    void Turn(float degreesPerSecond);
};

}  // namespace game
