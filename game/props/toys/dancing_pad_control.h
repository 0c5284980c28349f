#pragma once
// The dance floor: while a character stands on it its yellow glow comes up and a chaser of
// lights runs round it, with a blinking sparkle; once no character is left the chaser stops and
// the glow fades. A prop on the floor starts nothing.
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseControl;

class DancingPadControl : public MavuFunction {
public:
    // Seconds each light of the chaser stays on.
    static constexpr float ChaserStep = 0.2f;
    static constexpr float GlowFull = 0.99f, GlowGone = 0.01f;

    // --- authored --------------------------------------------------------------------------
    // The chaser's lights, in the order they come on.
    std::vector<engine::Handle<engine::Node>> ActiveByOrder;
    // The floor's glow, faded in and out by its alpha.
    engine::Handle<engine::SpriteRenderer> YellowLight;
    // A sparkle switched on and off with every step of the chaser.
    engine::Handle<engine::Node> BlinkFX;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<game::BaseControl> BaseControl;
    bool ManStanding = false;

    // Finds the floor's base; the floor starts dark.
    void Start() override;
    // Starts the dance when a character steps on, stops it when none is left.
    void Update() override;
    // The lights go out at once, ready to dance again when switched on.
    void OnDisable() override;

private:
    bool CharacterOnFloor() const;
    void LightsOut();
    engine::Sequence Dance();
    engine::Sequence StopDance();
};

}  // namespace game
