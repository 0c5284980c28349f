/*
 * Looks up keys by time and shapes the passage from one key to the next. Each Add call appends one
 * entry to curves_, so calls must follow key order; bezier entries also point at a run of samples
 * that Ease later searches.
 */
#include "engine/skeleton/key_curves.h"

#include <algorithm>

namespace engine {

// With times 0, 1, 2, time 1 gives key 1 and time 5 gives key 2; among equal times the last one
// wins.
int FindKey(const std::vector<float>& times, float time) {
    return int(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

void KeyCurves::AddLinear() {
    curves_.push_back(Linear);
}

void KeyCurves::AddStepped() {
    curves_.push_back(Stepped);
}

void KeyCurves::AddBezier(float x1, float y1, float x2, float y2) {
    // Taken before the samples are pushed, so it marks the first of them; a second bezier curve is
    // stored as 2 + 16 = 18.
    curves_.push_back(FirstBezier + uint32_t(samples_.size()));
    for (int i = 1; i <= BezierSamples; ++i) {
        const float s = float(i) / BezierSamples;
        const float u = 1 - s;
        const float a = 3 * u * u * s, b = 3 * u * s * s, c = s * s * s;
        samples_.push_back({a * x1 + b * x2 + c, a * y1 + b * y2 + c});
    }
}

float KeyCurves::Ease(size_t key, float t) const {
    // A key without an entry counts as linear.
    const uint32_t curve = key < curves_.size() ? curves_[key] : Linear;
    if (curve == Linear) return t;
    if (curve == Stepped) return 0;
    const glm::vec2* samples = samples_.data() + (curve - FirstBezier);
    glm::vec2 previous{0, 0};
    for (int i = 0; i < BezierSamples; ++i) {
        const glm::vec2 next = samples[i];
        if (t <= next.x) {
            const float span = next.x - previous.x;
            // Two samples at the same time share would divide by zero; the later one is used.
            const float share = span > 0 ? (t - previous.x) / span : 1;
            return previous.y + (next.y - previous.y) * share;
        }
        previous = next;
    }
    return 1;
}

}  // namespace engine
