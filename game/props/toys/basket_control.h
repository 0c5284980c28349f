#pragma once
// A hanging basket's run along its rail: while sliding is on, a finger drags it left and right,
// from where it hangs at first to `range` units left of there, with a rumble while it is held.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace game {

class BasketControl : public MavuFunction {
public:
    // --- authored --------------------------------------------------------------------------
    // How far left of where it starts the basket may go.
    float range = 0;
    // Effect looped while the basket is held; -1 for none.
    int32_t SFXindex = -1;

    // --- run time --------------------------------------------------------------------------
    // Sideways dragging is allowed (the lever's sliding mode).
    bool Active = true;
    // The looping sound while it plays.
    engine::Handle<engine::Node> SFXobject;
    // The allowed x range: the starting x - range to the starting x.
    float x_Min = 0, x_Max = 0;
    // The finger's previous game position.
    glm::vec3 PosLastFrame{0.0f};

    // Joins the object's touch module and takes the range from where the basket hangs now.
    void Start() override;

    void OnTouch(const glm::vec3& pos);
    // Follows the finger's sideways motion within the range; beyond an end the basket waits there
    // and moves back as soon as the finger does.
    void OnMove(const glm::vec3& pos);
    void Detouch();
    // Puts the basket at `x` within its range (a room built again).
    void SetX(float x);
};

}  // namespace game
