#pragma once
// Steps the timed sequences and delayed calls of every component once per frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {

class Component;

// One running sequence. Owned by the runner; its component keeps a pointer to stop it by name.
struct SequenceEntry {
    Component* Owner = nullptr;
    std::string Name;
    Sequence::Handle Root;
    std::coroutine_handle<> ResumePoint;  // the innermost suspended sequence
    SequenceWake Wake;
    long long SuspendedFrame = 0;
    bool Running = false;  // being resumed right now: its frame must not be destroyed yet
    bool Stopped = false;
};

class SequenceRunner {
public:
    SequenceRunner() = default;
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Starts a sequence for `owner` and runs it to its first wait.
    void Start(Component& owner, std::string name, Sequence sequence);
    // Stops one sequence for good; safe while it runs (its frame goes when it suspends).
    void Stop(SequenceEntry& entry);
    // The time waits are measured against; the World sets it at the start of every frame.
    void SetTime(double now, long long frame) {
        now_ = now;
        frame_ = frame;
    }
    // Resumes every sequence whose wait is over, then runs due delayed calls.
    void Step();

    void Invoke(Component& owner, std::string name, float delay, float rate,
                std::function<void()> call);
    void CancelInvoke(const Component& owner, std::string_view name);
    void CancelAllInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    size_t RunningCount() const;
    // The game time of the earliest timed wait or delayed call still to come; infinity when
    // none is waiting on the clock. Waits for a frame or a condition are not counted: they only
    // move on when a frame runs, which the app decides.
    double NextTimedWake() const;

    // The sequence being resumed now (for waits), or null.
    static SequenceEntry* Current();
    // The runner that is starting or stepping a sequence now (for waits), or null.
    static SequenceRunner* Active();
    double Now() const { return now_; }
    long long Frame() const { return frame_; }

private:
    struct DelayedCall {
        Handle<Component> Owner;
        std::string Name;
        double Due = 0;
        long long AskedFrame = 0;
        float Rate = 0;  // > 0: repeats
        std::function<void()> Call;
        bool Cancelled = false;
    };
    void Resume(SequenceEntry& entry);
    void Finish(SequenceEntry& entry);
    bool IsDue(const SequenceEntry& entry) const;
    void Compact();

    std::vector<std::unique_ptr<SequenceEntry>> entries_;
    std::vector<DelayedCall> calls_;
    bool hasFinished_ = false;
    double now_ = 0;
    long long frame_ = 0;
};

}  // namespace engine
