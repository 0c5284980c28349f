/*
 * Keeps a sorted list of tracks, each owning a current entry that in turn owns its queue (next_)
 * and the chain it fades from (mixingFrom_). Update moves times forward, promotes due entries and
 * drops finished fades; Apply then reads the result without changing it and blends each track's
 * chain into the skeleton. Changes only record events, and public calls raise them last, when the
 * tracks are consistent again. Events hold raw pointers, so ended entries wait in retired_ or in a
 * fade chain until a later Update frees them.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const AnimationStateData> data)
    : data_(std::move(data)) {}

// An unknown name returns before the track is touched, so whatever was playing goes on.
TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = FindAnimation(name);
    return animation ? SetAnimation(track, *animation, loop) : nullptr;
}

// Handlers run before this returns and may replace the new entry; the returned pointer still stays
// valid until the next Update.
TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    TrackEntry* entry = Start(track, animation, loop, std::nullopt);
    RaiseEvents();
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = FindAnimation(name);
    return animation ? AddAnimation(track, *animation, loop, delay) : nullptr;
}

// Queueing ends no entry, so there are no events to raise here.
TrackEntry* AnimationState::AddAnimation(int track, const Animation& animation, bool loop,
                                         float delay) {
    return Queue(track, animation, loop, delay, std::nullopt);
}

// The given duration overrides the mix table. The empty animation lasts 0 s, so its entry
// completes on its first advance.
TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntry* entry = Start(track, Animation::Empty(), false, mixDuration);
    RaiseEvents();
    return entry;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    return Queue(track, Animation::Empty(), false, delay, mixDuration);
}

void AnimationState::ClearTrack(int track) {
    ClearTrackNow(track);
    RaiseEvents();
}

void AnimationState::ClearTracks() {
    while (!tracks_.empty()) ClearTrackNow(tracks_.front().Index);
    // Raised only when all tracks are gone, so an animation started by a handler is not cleared by
    // the loop above.
    RaiseEvents();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    const auto found = std::lower_bound(tracks_.begin(), tracks_.end(), track,
                                        [](const Track& t, int index) { return t.Index < index; });
    return found != tracks_.end() && found->Index == track ? found->Current.get() : nullptr;
}

void AnimationState::Update(float deltaTime) {
    // An update here would free entries that events still waiting in events_ point to.
    if (raising_) {
        Log::Error("skeleton {}: animation update from inside a track event is ignored",
                   data_->GetSkeletonData().Name);
        return;
    }
    // Pointers to entries retired since the last update become invalid here.
    retired_.clear();
    // Clamped so that a negative delta or scale cannot run tracks backwards.
    const float seconds = std::max(0.0f, deltaTime * TimeScale);
    for (Track& track : tracks_) {
        TrackEntry& entry = *track.Current;
        float step = seconds;
        // Only the time left after the wait counts as playing time: a delay of 0.3 and a step of
        // 0.5 leave 0.2.
        if (entry.Delay > 0) {
            entry.Delay -= step;
            if (entry.Delay > 0) continue;
            step = -entry.Delay;
            entry.Delay = 0;
        }
        // Entries fading out keep moving but bypass Advance, so they raise no Complete. Fade time
        // ignores the entry's own TimeScale.
        for (TrackEntry* from = entry.mixingFrom_.get(); from; from = from->mixingFrom_.get()) {
            from->trackTime_ += step * std::max(0.0f, from->TimeScale);
            if (from->mixingFrom_) from->mixTime_ += step;
        }
        Advance(entry, step);
        StartDueEntries(track, step);
        // Reads track.Current again because StartDueEntries may have replaced the entry advanced
        // above.
        DropFinishedMixes(*track.Current);
    }
    // Must stay outside the loop: handlers may add or remove tracks, which would invalidate the
    // iteration over tracks_.
    RaiseEvents();
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Compared by address, since timelines refer to bones by index and fit only the asset they
    // belong to.
    if (&skeleton.Data() != &data_->GetSkeletonData()) {
        Log::Error("skeleton {}: animations of {} cannot pose it", skeleton.Data().Name,
                   data_->GetSkeletonData().Name);
        return;
    }
    bool bottom = true;
    for (const Track& track : tracks_) {
        const TrackEntry& current = *track.Current;
        // A waiting track is skipped without clearing bottom, so the next playing track counts as
        // the bottom one.
        if (current.Delay > 0) continue;
        mixer_.Begin(skeleton, bottom);
        // Each entry takes its share of what newer ones left, and the oldest takes the rest, so
        // the weights add up to 1. Progress 0.5 on the newest and 0.4 on the next of three gives
        // 0.5, 0.2 and 0.3.
        float remaining = 1;
        for (const TrackEntry* e = &current; e != nullptr; e = e->mixingFrom_.get()) {
            const float weight = remaining * (e->mixingFrom_ ? e->MixProgress() : 1.0f);
            mixer_.Add(*e->animation_, e->AnimationTime(), weight);
            remaining -= weight;
        }
        mixer_.Commit(current.Alpha);
        bottom = false;
    }
}

const Animation* AnimationState::FindAnimation(std::string_view name) const {
    const Animation* animation = data_->GetSkeletonData().FindAnimation(name);
    if (animation == nullptr) {
        Log::Error("skeleton {}: no animation \"{}\"", data_->GetSkeletonData().Name, name);
    }
    return animation;
}

// The pointer goes into tracks_ and is good only until a track is added or removed.
AnimationState::Track* AnimationState::FindTrack(int index) {
    const auto found = std::lower_bound(tracks_.begin(), tracks_.end(), index,
                                        [](const Track& t, int i) { return t.Index < i; });
    return found != tracks_.end() && found->Index == index ? &*found : nullptr;
}

// A new track is inserted at its sorted place with a null Current; the caller must fill it at
// once, because the other methods dereference it unchecked.
AnimationState::Track& AnimationState::GetOrAddTrack(int index) {
    const auto found = std::lower_bound(tracks_.begin(), tracks_.end(), index,
                                        [](const Track& t, int i) { return t.Index < i; });
    if (found != tracks_.end() && found->Index == index) return *found;
    return *tracks_.insert(found, Track{index, nullptr});
}

// The entry stores the animation's address, so the animation must outlive it. A null previous
// gives a mix of 0.
std::unique_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation& animation,
                                                     bool loop, const Animation* previous) const {
    auto entry = std::make_unique<TrackEntry>();
    entry->animation_ = &animation;
    entry->trackIndex_ = track;
    entry->Loop = loop;
    entry->MixDuration = data_->GetMix(previous, animation);
    return entry;
}

// Leaves raising events to the caller. The replaced entry's End is recorded first, then those of
// its queue in order.
TrackEntry* AnimationState::Start(int index, const Animation& animation, bool loop,
                                  std::optional<float> mixDuration) {
    if (index < 0) {
        Log::Error("skeleton {}: no track {}", data_->GetSkeletonData().Name, index);
        return nullptr;
    }
    Track& track = GetOrAddTrack(index);
    const Animation* previous = track.Current ? track.Current->animation_ : nullptr;
    std::unique_ptr<TrackEntry> entry = NewEntry(index, animation, loop, previous);
    if (mixDuration) entry->MixDuration = *mixDuration;
    if (track.Current) {
        std::unique_ptr<TrackEntry> old = std::move(track.Current);
        RaiseEnd(*old);
        DiscardQueue(*old);
        if (old->Delay > 0) {
            retired_.push_back(std::move(old));  // never shown: nothing to fade from
        } else {
            // The old entry brings its own unfinished fades along, so interrupting a cross-fade
            // causes no jump.
            entry->mixingFrom_ = std::move(old);
        }
    }
    track.Current = std::move(entry);
    return track.Current.get();
}

TrackEntry* AnimationState::Queue(int index, const Animation& animation, bool loop, float delay,
                                  std::optional<float> mixDuration) {
    if (index < 0) {
        Log::Error("skeleton {}: no track {}", data_->GetSkeletonData().Name, index);
        return nullptr;
    }
    Track& track = GetOrAddTrack(index);
    // With nothing to follow, the entry becomes current straight away and counts down its own
    // Delay in Update.
    if (!track.Current) {
        track.Current = NewEntry(index, animation, loop, nullptr);
        if (mixDuration) track.Current->MixDuration = *mixDuration;
        track.Current->Delay = std::max(0.0f, delay);
        return track.Current.get();
    }
    TrackEntry* last = track.Current.get();
    while (last->next_) last = last->next_.get();
    // The mix is looked up from the last queued entry, the one that will be playing when this
    // starts.
    std::unique_ptr<TrackEntry> entry = NewEntry(index, animation, loop, last->animation_);
    if (mixDuration) entry->MixDuration = *mixDuration;
    // Turns a relative delay into a track time of the previous entry. A 2 s loop at time 4.5 ends
    // its current round at (2 + 1) * 2 = 6; with a mix of 0.5 and delay 0 the new entry starts at
    // 5.5, so the fade finishes with the loop.
    if (delay <= 0) {
        const float duration = last->animation_->Duration;
        float end = duration;
        if (last->Loop && duration > 0) {
            end = (std::floor(last->trackTime_ / duration) + 1) * duration;
        }
        delay = std::max(0.0f, end + delay - std::max(0.0f, entry->MixDuration));
    }
    entry->Delay = delay;
    last->next_ = std::move(entry);
    return last->next_.get();
}

void AnimationState::ClearTrackNow(int index) {
    Track* track = FindTrack(index);
    if (track == nullptr) return;
    // Taken out before the erase, which destroys the Track and leaves the pointer to it unusable.
    std::unique_ptr<TrackEntry> current = std::move(track->Current);
    tracks_.erase(tracks_.begin() + (track - tracks_.data()));
    RaiseEnd(*current);
    DiscardQueue(*current);
    retired_.push_back(std::move(current));
}

// Unlinks the queue one entry at a time, so each is retired on its own and its End event keeps a
// valid target.
void AnimationState::DiscardQueue(TrackEntry& entry) {
    std::unique_ptr<TrackEntry> queued = std::move(entry.next_);
    while (queued) {
        RaiseEnd(*queued);
        std::unique_ptr<TrackEntry> following = std::move(queued->next_);
        retired_.push_back(std::move(queued));
        queued = std::move(following);
    }
}

void AnimationState::Advance(TrackEntry& entry, float seconds) {
    const float before = entry.trackTime_;
    entry.trackTime_ += seconds * std::max(0.0f, entry.TimeScale);
    if (entry.mixingFrom_) entry.mixTime_ += seconds;
    const float duration = entry.animation_->Duration;
    if (entry.Loop) {
        // The division counts finished loops: with duration 2, going from 1.5 to 2.5 raises the
        // count from 0 to 1. A looping entry of zero length never completes.
        if (duration > 0 &&
            std::floor(entry.trackTime_ / duration) > std::floor(before / duration)) {
            events_.push_back({EventType::Complete, &entry});
        }
    } else if (!entry.completed_ && entry.trackTime_ >= duration) {
        entry.completed_ = true;
        events_.push_back({EventType::Complete, &entry});
    }
}

// Loops because one long step can pass through several short entries.
void AnimationState::StartDueEntries(Track& track, float step) {
    while (true) {
        TrackEntry& current = *track.Current;
        TrackEntry* next = current.next_.get();
        if (next == nullptr || current.trackTime_ < next->Delay) return;
        // The time since the start was due, within this step: an entry queued after its start
        // time had passed starts now.
        const float rate = std::max(0.0f, current.TimeScale);
        // Track time is divided by the rate to get back to seconds: at rate 2, a track time 0.1
        // past the start gives 0.05. The new entry is advanced by that much, so its start does not
        // depend on frame length.
        const float overshoot =
            rate > 0 ? std::min(step, (current.trackTime_ - next->Delay) / rate) : 0;
        std::unique_ptr<TrackEntry> started = std::move(current.next_);
        std::unique_ptr<TrackEntry> previous = std::move(track.Current);
        RaiseEnd(*previous);
        // A positive Delay on a current entry means it is still waiting, and Update and Apply
        // would skip it.
        started->Delay = 0;
        started->mixingFrom_ = std::move(previous);
        track.Current = std::move(started);
        Advance(*track.Current, overshoot);
    }
}

void AnimationState::DropFinishedMixes(TrackEntry& entry) {
    // Walks from newest to oldest. The first finished fade hides everything behind it, so the
    // whole rest of the chain goes together.
    for (TrackEntry* e = &entry; e->mixingFrom_; e = e->mixingFrom_.get()) {
        if (e->mixTime_ >= e->MixDuration) {
            // Applied once more at weight 0 (so what only the old entries keyed returns to its
            // base), then dropped at the next update.
            if (e->mixFinished_) retired_.push_back(std::move(e->mixingFrom_));
            e->mixFinished_ = true;
            return;
        }
    }
}

// The caller must keep the entry alive until the event has been raised.
void AnimationState::RaiseEnd(TrackEntry& entry) {
    entry.ended_ = true;
    events_.push_back({EventType::End, &entry});
}

void AnimationState::RaiseEvents() {
    if (raising_) return;  // the outer call raises what handlers cause
    raising_ = true;
    // Indexed, with the size read again each round, because handlers can append events and move
    // the vector's storage; the event is copied for the same reason.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event event = events_[i];
        const bool complete = event.Type == EventType::Complete;
        (complete ? Complete : End).Raise(*event.Entry);
        // A copy, so a handler may reassign the entry's callback while it is running.
        const auto own = complete ? event.Entry->OnComplete : event.Entry->OnEnd;
        if (own) own(*event.Entry);
    }
    events_.clear();
    raising_ = false;
}

}  // namespace engine
