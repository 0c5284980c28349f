#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation_state_data.h"
#include "engine/skeleton/pose_mixer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/track_entry.h"
#include "engine/skeleton/track_listeners.h"

namespace engine {

// Plays animations on numbered tracks (any index from 0) and poses a skeleton with them.
// Each track has a current entry, a queue of entries to follow it, and the entries it is
// cross-fading from. Tracks are applied from the lowest index up; each covers the ones below by
// its entry's Alpha (see PoseMixer). Each frame: Update(dt), then Apply(skeleton), then
// skeleton.UpdateWorldTransform().
//
// Events: Complete is raised each time a looping entry finishes a loop and once when a
// non-looping entry reaches its end (an entry fading out under a newer one raises none); End
// once for every entry, when it is replaced, cleared or dropped from a queue. Events are raised
// after the state has finished the change that caused them (at the end of Update, SetAnimation,
// ClearTrack, ...), so handlers may call any of these operations except Update.
class AnimationState {
public:
    // `data` must not be null.
    explicit AnimationState(std::shared_ptr<const AnimationStateData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // The mix table this state plays with.
    const AnimationStateData& Data() const { return *data_; }

    float TimeScale = 1;  // scales every Update; multiplied with each entry's TimeScale

    TrackListeners Complete;  // see above; raised before the entry's own OnComplete
    TrackListeners End;       // see above; raised before the entry's own OnEnd

    // Plays `animation` on `track` now, replacing the track's current entry (which fades out
    // over the new entry's MixDuration, from the mix table) and dropping its queue. An unknown
    // name or a negative track is logged as an error and returns null.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);

    // Queues `animation` after the last entry of `track`. A positive delay starts it when the
    // previous entry's track time reaches `delay`; delay ≤ 0 starts it when the previous entry
    // reaches its end (the end of the loop in progress when it loops), moved earlier by the
    // mix duration and by -delay. On an empty track it starts after `delay` seconds.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* AddAnimation(int track, const Animation& animation, bool loop, float delay);

    // Fades the track out to the pose below it (or the setup pose) over `mixDuration` seconds,
    // by playing the empty animation; the empty entry then stays current and keys nothing.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    // Queues such a fade-out as AddAnimation queues an animation.
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);

    // Empties the track at once, without a fade: the pose stays as last applied.
    void ClearTrack(int track);
    void ClearTracks();

    // The track's current entry (possibly still waiting for its delay), or null.
    TrackEntry* GetCurrent(int track) const;

    // Advances every track by `deltaTime` × TimeScale seconds, starts queued entries that are
    // due, ends finished cross-fades, then raises the events.
    void Update(float deltaTime);

    // Poses `skeleton` (a skeleton of this state's asset) from every track's entries.
    void Apply(Skeleton& skeleton);

private:
    struct Track {
        int Index = 0;
        std::unique_ptr<TrackEntry> Current;
    };
    enum class EventType { Complete, End };
    struct Event {
        EventType Type;
        TrackEntry* Entry;
    };

    const Animation* FindAnimation(std::string_view name) const;
    Track* FindTrack(int index);
    Track& GetOrAddTrack(int index);
    std::unique_ptr<TrackEntry> NewEntry(int track, const Animation& animation, bool loop,
                                         const Animation* previous) const;
    TrackEntry* Start(int track, const Animation& animation, bool loop,
                      std::optional<float> mixDuration);
    TrackEntry* Queue(int track, const Animation& animation, bool loop, float delay,
                      std::optional<float> mixDuration);
    void ClearTrackNow(int track);
    void DiscardQueue(TrackEntry& entry);
    void Advance(TrackEntry& entry, float seconds);
    void StartDueEntries(Track& track, float step);
    void DropFinishedMixes(TrackEntry& entry);
    void RaiseEnd(TrackEntry& entry);
    void RaiseEvents();

    std::shared_ptr<const AnimationStateData> data_;
    std::vector<Track> tracks_;  // ascending index, each with a current entry
    std::vector<Event> events_;  // waiting to be raised
    std::vector<std::unique_ptr<TrackEntry>> retired_;  // ended; freed by the next Update
    bool raising_ = false;
    PoseMixer mixer_;
};

}  // namespace engine
