#pragma once
// What the small effects ask of the prop they sit on: its taps, whether a finger holds it, and
// the base it stands on.
#include "engine/core/node.h"

namespace game {

class BaseControl;
class TouchControl;

// The taps of the object `node` belongs to (its MavuObject's TouchControl), or null.
TouchControl* ObjectTouch(const engine::Node& node);
// A finger holds the object `node` belongs to (the SelectionControl on it or above it).
bool Held(const engine::Node& node);
// The base the object's finder (on `node` or beneath it) sits on, or null.
BaseControl* SeatOf(const engine::Node& node);

}  // namespace game
