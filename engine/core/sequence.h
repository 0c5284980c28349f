#pragma once
// Timed sequences: C++20 coroutines that wait across frames.
//
//   Sequence Blink() {
//       lamp->SetActive(true);
//       co_await Wait(0.5f);      // seconds of game time; Wait(0) waits one frame
//       co_await NextFrame();
//       co_await Until([&] { return door->IsOpen(); });
//       co_await FadeOut();       // another Sequence, run to its end inline
//   }
//   StartSequence("Blink", Blink());
//
// A sequence belongs to the component that started it (Component::StartSequence) and is stepped
// by the World after the frame's Update calls. It stops for good (its frame and locals are
// destroyed) when stopped by name, or when its component's node is hidden or destroyed.
#include <coroutine>
#include <functional>
#include <string>
#include <utility>

namespace engine {

struct SequenceEntry;

// What a suspended sequence waits for.
struct SequenceWake {
    enum class Kind { Time, Frame, Predicate } Type = Kind::Frame;
    double Time = 0;      // resume at the first frame whose time is at least this
    long long Frame = 0;  // resume at the first frame after this one
    std::function<bool()> Predicate;
};

class Sequence {
public:
    struct promise_type {
        std::coroutine_handle<> Continuation;  // the sequence awaiting this one, if any
        SequenceEntry* Entry = nullptr;        // the running sequence this frame belongs to

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Sequence() { Reset(); }

    bool Valid() const { return bool(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it inline; the awaiting one resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Suspends the running sequence until `wake` holds.
struct SequenceWait {
    SequenceWake Wake;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time, and at least one frame.
SequenceWait Wait(float seconds);
// Waits until the next frame.
SequenceWait NextFrame();
// Waits until `predicate` is true; it is first tested on the next frame.
SequenceWait Until(std::function<bool()> predicate);

}  // namespace engine
