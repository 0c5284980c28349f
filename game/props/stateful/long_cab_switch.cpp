#include "game/props/stateful/long_cab_switch.h"

#include "engine/content/registry.h"
#include "game/interaction/touch_control.h"
#include "game/props/stateful/long_cab_control.h"

namespace game {

void LongCabSwitch::Start() {
    if (auto* touch = GetNode().GetComponent<TouchControl>()) {
        touch->AddTouch(*this, [this] { Press(); });
        touch->AddDeTouch(*this, [this] { DePress(); });
        // Following the finger makes the switch the finger's for the whole press: held down, it
        // neither scrolls the room nor loses its release.
        touch->AddPositionChange(*this, [](const glm::vec3&) {});
    }
}

void LongCabSwitch::Press() {
    pressed_ = true;
    if (engine::Node* button = SwitchBtn.Get()) button->SetActive(false);
}

void LongCabSwitch::DePress() {
    pressed_ = false;
    if (engine::Node* button = SwitchBtn.Get()) button->SetActive(true);
}

void LongCabSwitch::Update() {
    // Moving whenever the raised button shows would send the cabinet off at every room start.
    if (!pressed_) return;
    LongCabControl* cab = LongCab.Get();
    if (!cab) return;
    if (Up) {
        cab->MoveUp();
    } else {
        cab->MoveDown();
    }
}

namespace {
const bool registered = engine::RegisterComponent<LongCabSwitch>("LongCabSwitch", [](auto& type) {
    type.Field("SwitchBtn", &LongCabSwitch::SwitchBtn)
        .Field("LongCab", &LongCabSwitch::LongCab)
        .Field("Up", &LongCabSwitch::Up);
});
}  // namespace

}  // namespace game
