/*
 * Turns grab, drag, release and tap into calls on the object's selection, finder, movement and
 * layer modules, followed or preceded by the joined callback lists. Start looks the modules up
 * once; a missing one leaves its handle empty and its step is skipped. CallbackOnly leaves out the
 * module steps of a touch, drag or release but still runs the lists. A tap runs its list alone and
 * touches no module.
 */
#include "game/interaction/touch_control.h"
#include "engine/content/registry.h"

#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/selection_control.h"

namespace game {
namespace {

// Runs a list in order; an entry may add entries (they run too) or destroy modules (skipped).
template <class List, class... Args>
void RunAll(const List& list, const Args&... args) {
    // Walks by index and reads the size anew each time, because a callback that joins the list may
    // make the vector reallocate, which would break iterators.
    for (size_t i = 0; i < list.size(); ++i) {
        // A copy, so that the function being run stays intact if the list's storage moves during
        // the call.
        auto entry = list[i];
        if (entry.Owner) entry.Call(args...);
    }
}

}  // namespace

void TouchControl::Start() {
    game::MavuObject* object = MavuObject.Get();
    if (!object) return;
    Selection = object->GetMavuFunction<SelectionControl>();
    Find = object->GetMavuFunction<FindControl>();
    Move = object->GetMavuFunction<MoveControl>();
    Layer = object->GetMavuFunction<LayerControl>();
}

// Lets go of the base first, then selects the object and raises its layer state, and only then
// tells the callbacks, so they find it already picked up. A refusal comes before any of this and
// runs no callback. With CallbackOnly the track is not consulted and the result is true.
bool TouchControl::OnTouch(const glm::vec3& pos) {
    if (!CallbackOnly) {
        FindControl* find = Find.Get();
        // Whatever rides the track stays put while the track is busy: nothing happens at all.
        const game::MavuObject* object = MavuObject.Get();
        if (find && object && CharacterTrackBusy() && IsOnTrack(*object)) return false;
        if (find) find->TryDetach();
        if (object) PickedUp(*object);
        if (SelectionControl* selection = Selection.Get()) selection->OnSelect(pos);
        if (LayerControl* layer = Layer.Get()) layer->ResetLayer(true);
    }
    RunAll(TouchCallBacks);
    RunAll(TouchCallBacksV3, pos);
    return true;
}

void TouchControl::OnTouchPositionChanged(glm::vec3 worldPosition) {
    // These callbacks get the finger's position as it came in, before the limits below are
    // applied.
    RunAll(PositionChangeCallBacksV3, worldPosition);
    if (CallbackOnly) return;
    if (SelectionControl* selection = Selection.Get()) {
        FindControl* find = Find.Get();
        CameraController* camera = CameraController::Instance.Get();
        if (find && camera) {
            // Keep the whole object inside the room.
            const float half = find->ObjectWidth() * 0.5f;
            // The object's centre stays half its width inside the room's edges. With x_Min 0,
            // x_Max 20, Width_Half 5 and an object 2 wide, x is held between -4 and 24.
            const float lower = camera->x_Min - camera->Width_Half + half;
            const float upper = camera->x_Max + camera->Width_Half - half;
            if (worldPosition.x < lower)
                worldPosition.x = lower;
            else if (worldPosition.x > upper)
                worldPosition.x = upper;
        }
        selection->UpdateSelectionPos(worldPosition);
    }
    // The parameter is a copy changed above, so the finder sees the same limited position as the
    // selection.
    if (FindControl* find = Find.Get()) find->SelectedUpdate(glm::vec2(worldPosition));
}

// The order matters: the object is attached to its new base before it is deselected and its layer
// reset, and the callbacks come last, so a release callback can already ask what base it rests on.
void TouchControl::OnDeTouch() {
    if (!CallbackOnly) {
        if (MoveControl* move = Move.Get()) move->Speed = 0;
        if (FindControl* find = Find.Get()) find->TryAttach();
        if (SelectionControl* selection = Selection.Get()) selection->OnDeselect();
        if (LayerControl* layer = Layer.Get()) layer->ResetLayer(false);
    }
    RunAll(DeTouchCallBacks);
}

void TouchControl::OnClick(const glm::vec3& pos) {
    RunAll(ClickCallBacks);
}

namespace {
const bool registered = engine::RegisterComponent<TouchControl>(
    "TouchControl", [](auto& type) { type.Field("CallbackOnly", &TouchControl::CallbackOnly); });
}  // namespace

}  // namespace game
