#pragma once
// Props held in a character's hand: an offset from the hand (HandOffset), and props that turn
// to the hand they sit in (HandPivotControl): mirrored in the left hand, pulled onto the hand
// by their foot for a second after arriving.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace game {

class FindControl;
class MoveControl;

// Where a prop sits in a hand, relative to the hand: added along world right and up.
class HandOffset : public engine::Component {
public:
    float OffsetX = 0;
    float OffsetY = 0;
};

class HandPivotControl : public MavuFunction {
public:
    engine::Handle<FindControl> Find;
    engine::Handle<MoveControl> Move;
    bool InHand = false;
    float myTimer = 0;  // seconds left of pulling the prop onto the hand

    static constexpr float PullSeconds = 1;

    // Finds the prop's own finder and mover.
    void Start() override;
    // Takes its in-hand or out-of-hand look again.
    void OnEnable() override;
    // Follows the prop into and out of hands and pulls it onto the hand.
    void Update() override;

    // The prop arrives in a hand: mirrored in the left one.
    void SetInHand();
    // The prop leaves the hand: unmirrored.
    void SetOut();
};

}  // namespace game
