#pragma once
// The chain of carriers above an object: the object whose base it sits on, the object that one
// sits on, and so on up to an object that sits on nothing. Placement never builds a loop (a
// finder refuses a base that stands on itself), so the walk's depth guard only keeps a damaged
// restore from hanging the game.
#include "game/core/mavu_object.h"

namespace game {

class BaseControl;

// Chains (and stacks) deeper than this are not followed.
inline constexpr int MaxCarrierDepth = 256;

// One step up: the base an object sits on (its FindControl's CurrentAttachment) and that base's
// object. Both null when the object sits on nothing.
struct CarrierLink {
    BaseControl* Base = nullptr;
    MavuObject* Carrier = nullptr;
};
CarrierLink CarrierOf(const MavuObject& object);

// Calls `step(link)` for each carrier above `object`, nearest first, until `step` returns false,
// the chain ends, or MaxCarrierDepth steps were taken.
template <class Step>
void ForEachCarrier(const MavuObject& object, Step step) {
    const MavuObject* current = &object;
    for (int depth = 0; depth < MaxCarrierDepth; ++depth) {
        const CarrierLink link = CarrierOf(*current);
        if (!link.Carrier || !step(link)) return;
        current = link.Carrier;
    }
}

}  // namespace game
