/*
 * Stores callbacks with their owners and raises them from a copy, so the running loop is
 * unaffected by changes.
 */
#include "game/interaction/void_event.h"

#include <algorithm>

namespace game {

void VoidEvent::Add(engine::Component& owner, std::function<void()> call) {
    callbacks_.push_back({&owner, std::move(call)});
}

void VoidEvent::Remove(const engine::Component& owner) {
    std::erase_if(callbacks_, [&](const VoidDelegate& d) { return d.Owner.Get() == &owner; });
}

void VoidEvent::Raise() {
    const std::vector<VoidDelegate> now = callbacks_;
    for (const VoidDelegate& callback : now) {
        // A callback removed during this round still runs if its owner lives.
        if (callback.Owner) callback.Call();
    }
}

}  // namespace game
