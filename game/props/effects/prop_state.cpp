/*
 * Answers questions about a prop by searching from a given node: two functions look upwards
 * through the parents, one downwards through the children. Nothing is cached, so each call
 * reflects the present state.
 */
#include "game/props/effects/prop_state.h"

#include <vector>

#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/touch_control.h"

namespace game {

TouchControl* ObjectTouch(const engine::Node& node) {
    const auto* object = node.GetComponentInParent<game::MavuObject>();
    return object ? object->GetMavuFunction<TouchControl>() : nullptr;
}

bool Held(const engine::Node& node) {
    const auto* selection = node.GetComponentInParent<SelectionControl>();
    return selection && selection->Selected;
}

BaseControl* SeatOf(const engine::Node& node) {
    std::vector<FindControl*> finders;
    node.GetComponentsInChildren(finders);
    // Only the first finder counts; a prop with several is judged by that one alone.
    return finders.empty() ? nullptr : finders.front()->CurrentAttachment.Get();
}

}  // namespace game
