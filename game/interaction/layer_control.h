#pragma once
// Gives an interactive object its place in the room's draw order.
#include "game/core/mavu_function.h"

namespace game {

class LayerControl : public MavuFunction {
public:
    // The order last applied (read by the picker).
    int OrderValue = 0;
    // The draw order is fixed by authoring.
    bool DONTINIT = false;

    // true: raise the object and what it carries above the room; false: recompute the normal
    // order of the whole stack the object belongs to.
    void ResetLayer(bool selection);
    // After a drop or a restored attachment.
    void DetouchCallback() { ResetLayer(false); }
    // Times the draw order was recomputed (the order itself comes with the sorting of stacks).
    int ResetCount = 0;
};

}  // namespace game
