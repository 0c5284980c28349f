#pragma once
// An event without arguments that modules join and leave: each callback belongs to a module and
// is skipped once that module is gone.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "game/interaction/touch_control.h"

namespace game {

class VoidEvent {
public:
    // Adds a callback owned by `owner`.
    void Add(engine::Component& owner, std::function<void()> call);
    // Removes every callback owned by `owner`.
    void Remove(const engine::Component& owner);
    // Runs the callbacks in the order they were added. Callbacks may add or remove callbacks;
    // that takes effect from the next Raise.
    void Raise();
    // How many callbacks are joined (whether their owners still live or not).
    size_t Count() const { return callbacks_.size(); }

private:
    std::vector<VoidDelegate> callbacks_;
};

}  // namespace game
