#pragma once
// The hanging basket's lever: a click switches between sliding (the basket runs along its rail
// and its rope winds up) and lowering (it stays where it is on the rail and its rope lets it
// down). The lever's picture turns to show which.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class BasketControl;
class VertcialDragControl;

class MoveSwitchControl : public engine::Component {
public:
    // The lever's turn in lowering mode, degrees.
    static constexpr float LoweringAngle = 90;

    // --- authored --------------------------------------------------------------------------
    engine::Handle<BasketControl> HorizontalC;
    engine::Handle<VertcialDragControl> VerticalC;
    // The lever's picture.
    engine::Handle<engine::Node> SwitchSprite;
    // Effect played at each click; -1 for none.
    int32_t SFXindex = -1;

    // --- run time --------------------------------------------------------------------------
    // Sliding mode.
    bool Horizontal = true;

    // Joins the click list of the touch module on its own node.
    void Start() override;

    // Flips the mode: the basket may slide again and its rope goes up, or it may not and its
    // rope goes down.
    void Switch();
    // Shows `horizontal` at once, the rope left as it is (a room built again).
    void SetMode(bool horizontal);
};

}  // namespace game
