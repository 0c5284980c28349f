#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/skeleton/key_curves.h"

namespace engine {

// Keys of one slot's tint (r, g, b, a in 0..1).
struct SlotColorTimeline {
    int Slot = 0;
    std::vector<float> Times;  // ascending, at least one
    std::vector<glm::vec4> Colors;
    KeyCurves Curves;  // one curve per key, leading to the next key

    // The colour at `time`: the first key's colour before it, the last key's after it.
    glm::vec4 Evaluate(float time) const;
};

// Keys that swap the attachment a slot shows. An empty name means no attachment.
struct SlotAttachmentTimeline {
    int Slot = 0;
    std::vector<float> Times;  // ascending, at least one
    std::vector<std::string> Names;

    // The name keyed at or before `time`; null before the first key, where the timeline leaves
    // the slot alone.
    const std::string* NameAt(float time) const;
};

}  // namespace engine
