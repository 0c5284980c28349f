#pragma once
// A prop that stands in a pose of its own when put down (a book on a stand, a brush in a cup).
#include "game/interaction/state_control.h"

namespace game {

class StandControl : public StateControl {
public:
    // Puts the prop into its resting state.
    virtual void OnDeselect() { ++RestCount; }
    int RestCount = 0;
};

}  // namespace game
