/*
 * Keeps a held flag between pointer down and up, and passes each press on to Main's
 * ResetButtonClick when a Main instance exists.
 */
#include "game/scenes/my_button.h"

#include "engine/content/registry.h"
#include "game/scenes/main_frame.h"

namespace game {

void MyButton::OnPointerDown(const engine::PointerEvent&) {
    buttonPressed = true;
    if (Main* main = Main::Instance.Get()) main->ResetButtonClick();
}

void MyButton::OnPointerUp(const engine::PointerEvent&) {
    buttonPressed = false;
}

namespace {
const bool registered = engine::RegisterComponent<MyButton>("MyButton");
}  // namespace

}  // namespace game
