/*
 * Connects a prop's pick-up and release to virtual handlers and offers a shared way to end a
 * state. RegisterStateEvent has to run before ForceEnd can have any effect, since it fills the
 * handles ForceEnd works through. The callbacks call the virtual methods, so a subclass's
 * overrides are the ones that run.
 */
#include "game/interaction/state_control.h"
#include "engine/content/registry.h"

#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/touch_control.h"

namespace game {

void StateControl::RegisterStateEvent() {
    const game::MavuObject* object = MavuObject.Get();
    if (!object) return;
    if (TouchControl* touch = object->GetMavuFunction<TouchControl>()) {
        touch->AddTouch(*this, [this] { OnSelection(); });
        touch->AddDeTouch(*this, [this] { OnDeselect(); });
    }
    LayerControl = object->GetMavuFunction<game::LayerControl>();
    FindControl = object->GetMavuFunction<game::FindControl>();
}

void StateControl::ForceEnd(bool resetLayer) {
    game::FindControl* find = FindControl.Get();
    BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
    const game::MavuObject* object = MavuObject.Get();
    // A prop with a hand pivot keeps its current place and arrival state; only the layer step
    // below can still apply to it.
    if (base && !(object && HasHandPivot(*object))) {
        // It travels to its recomputed place, arrives again and is parented again.
        base->RecalculateSnapPos(*find);
        // Cleared after the snap position is recomputed, so that the new arrival uses the new
        // place.
        find->Arrived = false;
    }
    if (game::LayerControl* layer = LayerControl.Get(); resetLayer && layer)
        layer->ResetLayer(false);
}

namespace {
const bool registered = engine::RegisterComponent<StateControl>("StateControl");
}  // namespace

}  // namespace game
