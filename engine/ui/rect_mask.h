#pragma once
// Clips everything drawn below its node to its rect, and keeps presses outside that rect from
// reaching what is drawn below: the viewport of a scroll view. The clip is the screen-aligned
// box around the rect (UI masks are not rotated).
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
