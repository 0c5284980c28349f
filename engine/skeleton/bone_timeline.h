#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/skeleton/key_curves.h"

namespace engine {

enum class BoneProperty { Rotate, Translate, Scale };

// Keys of one property of one bone. Values are the bone's local values (absolute, not offsets
// from the setup pose): degrees for Rotate (in x), positions for Translate, scales for Scale.
// Between keys the value follows the key's curve, without wrapping angles, so a key pair 0, 360
// is one full turn.
struct BoneTimeline {
    int Bone = 0;
    BoneProperty Property = BoneProperty::Rotate;
    std::vector<float> Times;  // ascending, at least one
    std::vector<glm::vec2> Values;
    KeyCurves Curves;  // one curve per key, leading to the next key

    // The value at `time`: the first key's value before it, the last key's after it.
    glm::vec2 Evaluate(float time) const;
};

}  // namespace engine
