/*
 * Derives the shown animation time and the fade share from an entry's running clocks.
 */
#include "engine/skeleton/track_entry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
    const float duration = animation_->Duration;
    float time = std::max(0.0f, trackTime_);
    if (Loop && duration > 0) {
        // With duration 2, track time 4.5 wraps to 0.5, or 1.5 when reversed.
        time = std::fmod(time, duration);
    } else {
        time = std::min(time, duration);
    }
    return Reverse ? duration - time : time;
}

float TrackEntry::MixProgress() const {
    return MixDuration > 0 ? std::min(1.0f, mixTime_ / MixDuration) : 1.0f;
}

}  // namespace engine
