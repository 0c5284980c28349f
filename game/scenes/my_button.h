#pragma once
// The reset button's press state: held from pointer down to pointer up (a cancelled pointer is
// an up too). A press starts the title's reset hold.
#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

class MyButton : public engine::Component, public engine::IPointerPressHandler {
public:
    bool buttonPressed = false;

    // Sets buttonPressed and starts the reset hold (Main::ResetButtonClick).
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // A hidden button is not held.
    void OnDisable() override { buttonPressed = false; }
};

}  // namespace game
