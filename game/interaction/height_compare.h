#pragma once
// The comparer that orders the objects of a stack for drawing: higher ones first, so that they
// are drawn behind the lower ones.
#include "game/core/mavu_function.h"

namespace game {

struct HeightCompare {
    // true: rank each module by the world y of its own node. false: rank an object by its foot,
    // or by its place on the base it sits on, lowered by a character's hip so that a seated
    // character ranks by its seat.
    bool PureHeight = false;

    // The height a module is ranked by.
    float Key(const MavuFunction& module) const;
    // Larger keys first; equal keys compare equal.
    bool operator()(const MavuFunction* a, const MavuFunction* b) const {
        return Key(*a) > Key(*b);
    }
};

}  // namespace game
