#pragma once
// A rocking horse: it rocks from side to side while somebody sits on it, and stands still again
// once its rider has left.
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class FindControl;

class HorseShakeControl : public MavuFunction {
public:
    // Degrees per second it rocks at.
    static constexpr float RockSpeed = 10;

    // --- authored --------------------------------------------------------------------------
    // How far it rocks to either side, degrees.
    float ShakeAngle = 5;

    // --- run time --------------------------------------------------------------------------
    // The rider.
    engine::Handle<FindControl> Target;
    engine::Handle<game::BaseControl> BaseControl;
    bool Shaking = false;

    // Finds the horse's seat.
    void Start() override;
    // Starts rocking when a rider sits, stops when the seat is empty.
    void Update() override;
    // Switched off, its sequences are gone: it starts afresh when switched on again.
    void OnDisable() override;

private:
    engine::Sequence Shake();
    engine::Sequence StopShake();
};

}  // namespace game
