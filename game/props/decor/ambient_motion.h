#pragma once
// A piece of a room that moves by itself, for ever, so that no screenful is ever quite still: a
// flame that flickers, water or bubbles that bob, a hanging lamp that sways, a sleeper that
// breathes. Each piece starts at a moment of its own (taken from where it stands), so neighbours
// do not move in step.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace game {

class AmbientMotion : public engine::Component {
public:
    enum class MotionType { Flicker, Bob, Sway, Breathe };

    // --- authored --------------------------------------------------------------------------
    MotionType Motion = MotionType::Flicker;
    // Flicker and Breathe: the share the piece grows by; Bob: units up and down; Sway: degrees.
    float Amplitude = 0.06f;
    // Seconds of one swing.
    float Period = 0.8f;

    // Remembers the piece's resting pose.
    void Start() override;
    // Moves it for this moment.
    void Update() override;

private:
    glm::vec3 restPosition_{0.0f};
    glm::vec3 restScale_{1.0f};
    float restAngle_ = 0;
    float phase_ = 0;
};

}  // namespace game
