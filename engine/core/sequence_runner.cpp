/*
 * Keeps the running sequences and delayed calls in two lists and moves both forward from Step,
 * using the time and frame last given to SetTime. Start takes over the coroutine frame and runs it
 * at once; from then on Step resumes it whenever IsDue says its wait is over. Two file-level
 * pointers tell which runner and entry are being resumed, and they are restored when a nested
 * resume returns. Stopping or cancelling only marks list elements, and Step erases them once its
 * loops are done, so sequences and calls may stop each other while a loop runs.
 */
#include "engine/core/sequence_runner.h"

#include <algorithm>
#include <limits>

#include "engine/core/component.h"

namespace engine {
namespace {

SequenceRunner* activeRunner = nullptr;
SequenceEntry* currentEntry = nullptr;

// Makes a runner and entry current for the waits inside one resume; restores the outer ones,
// since starting a sequence from inside another one nests.
class ResumeScope {
public:
    ResumeScope(SequenceRunner* runner, SequenceEntry* entry)
        : runner_(activeRunner), entry_(currentEntry) {
        activeRunner = runner;
        currentEntry = entry;
    }
    ~ResumeScope() {
        activeRunner = runner_;
        currentEntry = entry_;
    }

private:
    SequenceRunner* runner_;
    SequenceEntry* entry_;
};

}  // namespace

SequenceRunner* SequenceRunner::Active() {
    return activeRunner;
}
SequenceEntry* SequenceRunner::Current() {
    return currentEntry;
}

SequenceRunner::~SequenceRunner() {
    for (auto& entry : entries_) {
        if (entry->Root) entry->Root.destroy();
    }
}

// An empty sequence is ignored. The entry is linked to the runner and its owner before the first
// resume, so code in that first stretch can already stop it. It lives on the heap, so `ref` stays
// valid when nested starts grow `entries_`.
void SequenceRunner::Start(Component& owner, std::string name, Sequence sequence) {
    if (!sequence.Valid()) return;
    auto entry = std::make_unique<SequenceEntry>();
    entry->Owner = &owner;
    entry->Name = std::move(name);
    entry->Root = sequence.Release();
    entry->Root.promise().Entry = entry.get();
    entry->ResumePoint = entry->Root;
    SequenceEntry& ref = *entry;
    entries_.push_back(std::move(entry));
    owner.sequences_.push_back(&ref);
    Resume(ref);
}

void SequenceRunner::Resume(SequenceEntry& entry) {
    {
        ResumeScope scope(this, &entry);
        entry.Running = true;
        entry.ResumePoint.resume();
        entry.Running = false;
    }
    // Runs after the scope above has closed, so destructors in the dying frame see the outer entry
    // as current, not this one.
    if (entry.Stopped || entry.Root.done()) Finish(entry);
}

void SequenceRunner::Stop(SequenceEntry& entry) {
    entry.Stopped = true;
    // A running frame cannot be destroyed under its own feet; Resume sees the mark and finishes it
    // after it suspends.
    if (!entry.Running) Finish(entry);
}

void SequenceRunner::Finish(SequenceEntry& entry) {
    if (!entry.Root) return;
    // Unlink first: destroying the frame runs destructors of locals, which may stop sequences.
    if (entry.Owner) std::erase(entry.Owner->sequences_, &entry);
    entry.Owner = nullptr;
    entry.Stopped = true;
    // Emptying Root before the destroy makes a re-entrant Finish return at its first check, so the
    // frame is destroyed once.
    Sequence::Handle root = std::exchange(entry.Root, {});
    root.destroy();
    hasFinished_ = true;
}

bool SequenceRunner::IsDue(const SequenceEntry& entry) const {
    if (frame_ <= entry.SuspendedFrame) return false;
    switch (entry.Wake.Type) {
        case SequenceWake::Kind::Time:
            // The tolerance absorbs rounding in summed frame times: ten additions of 0.1 give
            // slightly less than 1.0, yet a wait until 1.0 still ends on that frame.
            return now_ >= entry.Wake.Time - 1e-9;
        case SequenceWake::Kind::Frame:
            return true;
        case SequenceWake::Kind::Predicate:
            return entry.Wake.Predicate();
    }
    return true;
}

void SequenceRunner::Step() {
    // Sequences started during this step already ran to their first wait.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        SequenceEntry& entry = *entries_[i];
        if (entry.Stopped || !entry.Root) continue;
        if (!IsDue(entry)) continue;
        Resume(entry);
    }
    if (hasFinished_) Compact();

    const size_t callCount = calls_.size();
    for (size_t i = 0; i < callCount; ++i) {
        DelayedCall& call = calls_[i];
        if (call.Cancelled) continue;
        if (!call.Owner) {
            call.Cancelled = true;
            continue;
        }
        if (frame_ <= call.AskedFrame || now_ < call.Due - 1e-9) continue;
        // The call may ask for more calls (invalidating `call`): copy what runs.
        std::function<void()> fn = call.Call;
        if (call.Rate > 0) {
            // Counts from the due time, not from now, so the rhythm does not drift: due 1.0, rate
            // 0.5, run at 1.2, next due 1.5. After a long frame it catches up by one call per
            // frame.
            call.Due += call.Rate;
            call.AskedFrame = frame_;
        } else {
            call.Cancelled = true;
        }
        fn();
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.Cancelled; });
}

void SequenceRunner::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<SequenceEntry>& e) { return !e->Root; });
    hasFinished_ = false;
}

size_t SequenceRunner::RunningCount() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(),
                                [](const auto& e) { return e->Root && !e->Stopped; }));
}

double SequenceRunner::NextTimedWake() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_) {
        if (e->Root && !e->Stopped && e->Wake.Type == SequenceWake::Kind::Time)
            next = std::min(next, e->Wake.Time);
    }
    for (const DelayedCall& call : calls_) {
        if (!call.Cancelled) next = std::min(next, call.Due);
    }
    return next;
}

void SequenceRunner::Invoke(Component& owner, std::string name, float delay, float rate,
                            std::function<void()> call) {
    // A negative delay counts as zero. Recording the current frame keeps even a zero delay from
    // running before the next one.
    calls_.push_back({Handle<Component>(&owner), std::move(name), now_ + std::max(delay, 0.0f),
                      frame_, rate, std::move(call), false});
}

void SequenceRunner::CancelInvoke(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls_) {
        if (call.Owner.Get() == &owner && call.Name == name) call.Cancelled = true;
    }
}

void SequenceRunner::CancelAllInvokes(const Component& owner) {
    for (DelayedCall& call : calls_) {
        if (call.Owner.Get() == &owner) call.Cancelled = true;
    }
}

bool SequenceRunner::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return !call.Cancelled && call.Owner.Get() == &owner && call.Name == name;
    });
}

}  // namespace engine
