#pragma once
// A trampoline: whatever is put on it bounces, given a fresh random upward speed each time it
// falls back below its resting height; the trampoline shows its stretched picture for a moment
// after every bounce.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseControl;
class FindControl;
class MoveControl;

class JumpBedControl : public MavuFunction {
public:
    // One bouncing object.
    struct BedStruture {
        engine::Handle<MoveControl> MC;
        // The height below which the object bounces again.
        float BounceBase = 0;
        // Its upward speed, units per second.
        float Velocity = 0;
    };

    static constexpr float Gravity = -9.8f;
    static constexpr float BounceForceMin = 5, BounceForceMax = 10;
    // Seconds the stretched picture shows after a bounce.
    static constexpr float SwapBackDelay = 0.3f;
    static constexpr int BounceSound = 30;

    // --- authored --------------------------------------------------------------------------
    // The trampoline's picture just after a bounce.
    std::string Jumped_Sprite;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<BaseControl> m_BaseControl;
    engine::Handle<engine::SpriteRenderer> m_SpriteRenderer;
    std::string DefaultSprite;
    // The bouncers in the order they came onto the trampoline.
    std::vector<std::pair<engine::Handle<FindControl>, BedStruture>> Dict;

    // Finds the base and the picture; the picture now shown is the resting one.
    void Start() override;
    // Takes in new bouncers, lets go of those taken off, moves the rest.
    void Update() override;
    // The resting picture again.
    void SwapBack();

private:
    float BounceForce();
};

}  // namespace game
