#pragma once
#include <functional>
#include <memory>

#include "engine/skeleton/animation.h"

namespace engine {

// One animation played on a track of an AnimationState: the current one, one queued after it,
// or one fading out under a newer one. Returned by SetAnimation and AddAnimation; its settings
// may be changed at any time. A pointer to an entry stays valid until the first Update after
// the entry ended (its End was raised).
class TrackEntry {
public:
    bool Loop = false;
    bool Reverse = false;   // plays from the end to the start
    float TimeScale = 1;    // animation seconds per state second; 0 holds, negatives count as 0
    float Alpha = 1;        // how much the track covers the tracks below it (0..1)
    float MixDuration = 0;  // seconds to cross-fade from the entry it replaced; ≤ 0: at once
    // While queued: the previous entry's track time at which this one starts. While current on
    // a track that was empty: state seconds left before it starts.
    float Delay = 0;

    // Raised after the state-wide listeners of the same event, with this entry.
    std::function<void(TrackEntry&)> OnComplete;
    std::function<void(TrackEntry&)> OnEnd;

    // The animation played, and the track it plays on.
    const Animation& GetAnimation() const { return *animation_; }
    int TrackIndex() const { return trackIndex_; }
    // Animation seconds played since the entry started (grows past the end, and over loops).
    float TrackTime() const { return trackTime_; }
    // The time within the animation that is shown: looped or held at the end, then reversed.
    float AnimationTime() const;
    // State seconds since the cross-fade from the previous entry began.
    float MixTime() const { return mixTime_; }
    // Share of the cross-fade done: 0 at its start, 1 when over (or when there is none).
    float MixProgress() const;
    // The entry queued to follow this one, or null.
    TrackEntry* Next() const { return next_.get(); }
    // The entry this one is fading in over, or null.
    TrackEntry* MixingFrom() const { return mixingFrom_.get(); }
    // True once the entry was replaced, cleared or discarded.
    bool HasEnded() const { return ended_; }

private:
    friend class AnimationState;

    const Animation* animation_ = nullptr;
    int trackIndex_ = 0;
    float trackTime_ = 0;
    float mixTime_ = 0;
    bool completed_ = false;  // a non-looping entry reached its end
    bool ended_ = false;
    bool mixFinished_ = false;  // the fade from mixingFrom_ is over; it goes at the next update
    std::unique_ptr<TrackEntry> next_;
    std::unique_ptr<TrackEntry> mixingFrom_;
};

}  // namespace engine
