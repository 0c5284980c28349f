/*
 * Samples slot keys at a given time: colours are blended between neighbouring keys, while
 * attachment names switch in steps.
 */
#include "engine/skeleton/slot_timelines.h"

namespace engine {

glm::vec4 SlotColorTimeline::Evaluate(float time) const {
    const int key = FindKey(Times, time);
    if (key < 0) return Colors.front();
    const size_t k = size_t(key);
    if (k + 1 >= Times.size()) return Colors.back();
    // With keys at 1 and 3 seconds, time 1.5 gives t = 0.25 before easing.
    const float t = (time - Times[k]) / (Times[k + 1] - Times[k]);
    const float ease = Curves.Ease(k, t);
    return Colors[k] + (Colors[k + 1] - Colors[k]) * ease;
}

const std::string* SlotAttachmentTimeline::NameAt(float time) const {
    const int key = FindKey(Times, time);
    return key < 0 ? nullptr : &Names[size_t(key)];
}

}  // namespace engine
