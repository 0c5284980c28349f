#pragma once
// An appliance's light: while anything sits on the appliance it blinks red, brightening and
// dimming, with a humming loop; emptied or switched off, it goes dark and quiet.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseControl;

class MicroLight : public MavuFunction {
public:
    static constexpr int HumSound = 11;
    // The red turns back above this and below that.
    static constexpr float BrightestRed = 0.99f, DimmestRed = 0.1f;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<game::BaseControl> BaseControl;
    // The glow on its own node.
    engine::Handle<engine::SpriteRenderer> Light;
    bool Blinking = false;
    engine::Handle<engine::Node> SFX;

    // Takes the glow and puts it out.
    void Awake() override;
    // Finds the appliance's base.
    void Start() override;
    // Starts blinking when something is put on the appliance, stops when it is empty.
    void Update() override;
    // Dark and quiet, ready to blink again when switched on.
    void OnDisable() override;

private:
    void StopBlinking();
    engine::Sequence Blink();
};

}  // namespace game
