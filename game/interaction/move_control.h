#pragma once
// Moves an object's node toward its target position. Everything that places an object only sets
// the target (the finger, the base it sits on, the character track); how the node travels is
// chosen afresh every frame: a held object eases after the finger, a released one falls toward
// its place on a base, a character on the track walks with a rocking gait, an arrived one rests.
// On arrival on a base the object is parented to the base's node and, once per placement, hops
// (the landing shake) unless the base moves by itself or is a character's hand.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class FindControl;
class SelectionControl;

class MoveControl : public MavuFunction {
public:
    enum class MoveMode {
        TimeReach = 0,  // covers the remaining distance in about ReachTime
        Linear = 1,     // keeps its speed (5 during the landing shake)
        Freefall = 2,   // speeds up by Acceleration each second
        TrackMove = 3,  // walks the character track at 10
    };
    static constexpr float ShakeSpeed = 5;
    static constexpr float ShakeHeight = 0.5f;
    static constexpr float ShakeStepTime = 0.1f;
    static constexpr float TrackSpeed = 10;

    // --- authored --------------------------------------------------------------------------
    // The object never moves through this module.
    bool DONTMOVE = false;

    // --- run time --------------------------------------------------------------------------
    glm::vec3 TargetPosition{0.0f};
    // From the node toward the target at the start of the last step; zero when it was there.
    glm::vec3 Direction{0.0f};
    float Speed = 0;
    // Put the node exactly on its target after each step (while the room edge-scrolls).
    bool InstantGo = false;
    // The landing shake was played for the current placement.
    bool Shaked = false;
    // Let go where no base takes it: it falls to its target on the floor line.
    bool FallingFree = false;
    bool Shaking = false;
    MoveMode CurrentMoveMode = MoveMode::TimeReach;
    engine::Handle<FindControl> Find;
    engine::Handle<SelectionControl> Select;
    // The real landing point while the shake borrows TargetPosition.
    glm::vec3 tempTargetSave{0.0f};

    // Looks up the finder and the selection; the target starts where the node is.
    void Start() override;
    // One movement step, then the arrival test.
    void Update() override;
    // Puts the node at its destination, so an object switched off while travelling is saved
    // there; a shake in progress ends on its landing point.
    void OnDisable() override;

    // Sets where the object is to go; an object that does not move now is put there at once.
    void UpdateTargetPosition(const glm::vec3& targetPos);
    // Chooses this frame's mode and whether the node moves at all.
    bool CanMove();

private:
    bool IsTilted() const;
    engine::Sequence ObjectShake();
    engine::Sequence TrackShake();
};

}  // namespace game
