/*
 * Connects coroutines to the runner that steps them, by recording in the running entry which
 * handle to resume and what it waits for. Awaiting a sequence passes control straight to the inner
 * one, and its end passes control back, so a chain of nested sequences shares one entry and one
 * resume point. The waits find that entry through the runner's Active and Current, which are set
 * during a resume.
 */
#include "engine/core/sequence.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/sequence_runner.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    if (promise.Continuation) {
        if (promise.Entry) promise.Entry->ResumePoint = promise.Continuation;
        return promise.Continuation;
    }
    // Nothing awaits an outermost sequence, so control returns to whoever resumed it, and the
    // runner then sees that it is done.
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    // Game code does not throw; a sequence that does is ended and logged, not allowed to take
    // the frame down.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("a timed sequence{}{} threw: {}", Entry ? " " : "", Entry ? Entry->Name : "",
                   e.what());
    } catch (...) {
        Log::Error("a timed sequence threw an unknown exception");
    }
    if (Entry) Entry->Stopped = true;
}

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    SequenceEntry* entry = SequenceRunner::Active() ? SequenceRunner::Current() : nullptr;
    handle_.promise().Continuation = awaiting;
    handle_.promise().Entry = entry;
    // The runner resumes the innermost sequence directly; FinalAwaiter points this back at the
    // awaiting one when the inner one ends.
    if (entry) entry->ResumePoint = handle_;
    return handle_;
}

void SequenceWait::await_suspend(std::coroutine_handle<> h) noexcept {
    SequenceRunner* runner = SequenceRunner::Active();
    SequenceEntry* entry = runner ? SequenceRunner::Current() : nullptr;
    if (!entry) return;  // not run by a runner: stays suspended until its owner destroys it
    entry->Wake = std::move(Wake);
    // Wait stored a duration, which becomes a point in time here: 0.5 seconds asked for at time 10
    // wakes at 10.5.
    if (entry->Wake.Type == SequenceWake::Kind::Time) entry->Wake.Time += runner->Now();
    entry->SuspendedFrame = runner->Frame();
    entry->ResumePoint = h;
}

SequenceWait Wait(float seconds) {
    SequenceWait wait;
    wait.Wake.Type = SequenceWake::Kind::Time;
    wait.Wake.Time = seconds;  // made absolute when the sequence suspends
    return wait;
}

SequenceWait NextFrame() {
    SequenceWait wait;
    wait.Wake.Type = SequenceWake::Kind::Frame;
    return wait;
}

SequenceWait Until(std::function<bool()> predicate) {
    SequenceWait wait;
    wait.Wake.Type = SequenceWake::Kind::Predicate;
    wait.Wake.Predicate = std::move(predicate);
    return wait;
}

}  // namespace engine
