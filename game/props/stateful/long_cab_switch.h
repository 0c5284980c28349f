#pragma once
// A switch of the travelling cabinet: the cabinet moves (up or down, as the switch says) while
// the switch's button is pressed in, that is from the touch that presses it until it is let go.
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace game {

class LongCabControl;

class LongCabSwitch : public engine::Component {
public:
    // --- authored --------------------------------------------------------------------------
    // The raised button picture, hidden while the switch is held down.
    engine::Handle<engine::Node> SwitchBtn;
    engine::Handle<LongCabControl> LongCab;
    bool Up = false;

    // Listens to the touch and the release of the switch.
    void Start() override;
    // Drives the cabinet while the switch is held down.
    void Update() override;

    void Press();
    void DePress();
    // Between Press and DePress.
    bool Pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

}  // namespace game
