#pragma once
// A hanging basket's rope: a finger drags the basket up and down, from where it hangs at first
// to `range` units below, and the rope above it stretches to follow; the lever sends it to the
// top or the bottom at a steady speed. A rope pulley creaks while it moves.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class VertcialDragControl : public MavuFunction {
public:
    // The pulley's creak, looped while the rope moves.
    static constexpr int RopeSound = 53;
    // Speed of a lever-driven move, units a second.
    static constexpr float MoveSpeed = 1;
    // The rope's length with the basket at the top.
    static constexpr float RopeAtTop = 0.1f;

    // --- authored --------------------------------------------------------------------------
    // How far below where it starts the basket may go.
    float range = 0;
    // The rope, drawn sliced or tiled; it hangs from the rail down to the basket.
    engine::Handle<engine::SpriteRenderer> Line;

    // --- run time --------------------------------------------------------------------------
    // Dragging is allowed.
    bool Active = true;
    // The looping sound while it plays.
    engine::Handle<engine::Node> SFXobject;
    // The allowed y range: the starting y - range to the starting y.
    float y_Min = 0, y_Max = 0;
    // The finger's previous game position.
    glm::vec3 PosLastFrame{0.0f};

    // Joins the touch module on its own node, takes the range from where the basket hangs now
    // and where the rope meets the basket.
    void Start() override;

    void OnTouch(const glm::vec3& pos);
    // Follows the finger's motion up and down within the range.
    void OnMove(const glm::vec3& pos);
    void Detouch();
    // Stops a move under way and sends the basket to the top (true) or the bottom.
    void Move(bool up);
    // Puts the basket at `y` within its range, the rope following (a room built again).
    void SetY(float y);

private:
    engine::Sequence MoveTo(bool up);
    void StopSound();
    // Where the rope's lower end meets the basket, in the basket's local y.
    float ropeFoot_ = 0;
};

}  // namespace game
