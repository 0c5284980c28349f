#pragma once
// The common base of props whose state changes while they are held (bottles, potions, spreaders,
// standing props). It hooks the prop's pick-up and release to two overridable operations and
// ends a state by putting the prop back onto its base as if it had just been dropped.
#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace game {

class FindControl;
class LayerControl;

class StateControl : public MavuFunction {
public:
    engine::Handle<game::LayerControl> LayerControl;
    engine::Handle<game::FindControl> FindControl;

    // Called by each subclass when it starts: joins the touch module's pick-up and release
    // lists with OnSelection and OnDeselect, and looks up the draw order and the finder.
    void RegisterStateEvent();

    // Ends the current state in place: the prop settles again on its base (unless a hand pivot
    // turns it) and, with `resetLayer`, its draw order is recomputed.
    virtual void ForceEnd(bool resetLayer);
    // Pick-up.
    virtual void OnSelection() {}
    // Release, after the prop has been attached to its new base.
    virtual void OnDeselect() {}
};

}  // namespace game
