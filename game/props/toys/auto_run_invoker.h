#pragma once
// The claw machine's button: a tap sends the machine's carriage off on its own and shows the
// button pressed in for a moment.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ClawControl;

class AutoRunInvoker : public engine::Component {
public:
    static constexpr float PressTime = 0.1f;

    // --- authored --------------------------------------------------------------------------
    engine::Handle<game::ClawControl> ClawControl;
    std::string PressedSprite;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<engine::SpriteRenderer> Renderer;
    std::string StartSprite;

    // Takes the button's picture; joins the taps of the touch module on its node: first the
    // machine's drive, then its own press.
    void Start() override;

    // Shows the button pressed in, and 0.1 s later out again.
    void Press();
};

}  // namespace game
