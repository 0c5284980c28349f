/*
 * Finds the keys around a time and eases between them, holding the end values outside.
 */
#include "engine/skeleton/bone_timeline.h"

namespace engine {

glm::vec2 BoneTimeline::Evaluate(float time) const {
    const int key = FindKey(Times, time);
    if (key < 0) return Values.front();
    const size_t k = size_t(key);
    if (k + 1 >= Times.size()) return Values.back();
    // Keys at 1 and 3 give t = 0.25 at time 1.5.
    const float t = (time - Times[k]) / (Times[k + 1] - Times[k]);
    const float ease = Curves.Ease(k, t);
    return Values[k] + (Values[k + 1] - Values[k]) * ease;
}

}  // namespace engine
