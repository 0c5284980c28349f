// Timed sequences and delayed calls, stepped with a fixed frame time.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

// Steps a World 0.1 s at a time to check the coroutine sequences and named delayed calls that a
// component owns. Starting a sequence runs it at once up to its first wait, and later steps resume
// it. Mark stamps each log entry with the frame number, so comparing the log checks order and
// timing together. The stop tests instead watch whether the coroutine's frame is destroyed, and
// the last test asks the scheduler for its earliest timed wake.
constexpr float kFrame = 0.1f;

// Adds nothing of its own: the sequence and delayed-call methods used below are inherited from
// Component.
struct Owner : Component {};

struct SequenceFixture : testing::Test {
    World world;
    Node* node = world.CreateNode("owner");
    Owner* owner = node->AddComponent<Owner>();
    std::vector<std::string> log;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // The frame numbers at which each step of a sequence ran.
    void Mark(const std::string& what) {
        log.push_back(what + "@" + std::to_string(world.Time().Frame));
    }
};

// Sets a flag when its frame is destroyed, so tests see a stopped sequence is gone for good.
struct FrameGuard {
    // Shared with the test because the flag must outlive the coroutine frame that holds the guard.
    std::shared_ptr<bool> Destroyed;
    ~FrameGuard() { *Destroyed = true; }
};

TEST_F(SequenceFixture, WaitsCountGameTimeAndAtLeastOneFrame) {
    // State is passed as parameters, not captured. A coroutine copies its parameters into its
    // frame, but captures stay in the lambda object, which here is a temporary gone before the
    // first resume.
    owner->StartSequence("s", [](SequenceFixture* f) -> Sequence {
        f->Mark("begin");
        co_await Wait(0.25f);  // 3 frames of 0.1 s
        f->Mark("after 0.25s");
        // Even a wait of zero gives up the current frame, so the log moves from frame 3 to frame
        // 4.
        co_await Wait(0);
        f->Mark("after 0s");
        co_await NextFrame();
        f->Mark("next frame");
    }(this));
    Frames(6);
    EXPECT_EQ(log,
              (std::vector<std::string>{"begin@0", "after 0.25s@3", "after 0s@4", "next frame@5"}));
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(SequenceFixture, UntilAndNestedSequences) {
    bool open = false;
    auto inner = [](SequenceFixture* f) -> Sequence {
        f->Mark("inner");
        co_await Wait(0.1f);
        f->Mark("inner done");
    };
    owner->StartSequence("s", [](SequenceFixture* f, bool* open, auto inner) -> Sequence {
        co_await Until([open] { return *open; });
        f->Mark("opened");
        // The inner sequence starts in the same frame, and the outer one resumes in the frame
        // where the inner ends; neither handover costs an extra frame.
        co_await inner(f);
        f->Mark("outer done");
    }(this, &open, inner));
    // The condition is false for these two frames; the third finds it true, hence "opened@3".
    Frames(2);
    open = true;
    Frames(3);
    EXPECT_EQ(log,
              (std::vector<std::string>{"opened@3", "inner@3", "inner done@4", "outer done@4"}));
}

struct StopCase {
    const char* Name;
    void (*Stop)(SequenceFixture&);
};

class SequenceStops : public SequenceFixture, public testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStops, ForGood) {
    // One of the cases destroys the node, which would leave the raw pointer dangling. The handle
    // then tests false and the node is not touched.
    const engine::Handle<Node> alive(node);
    auto destroyed = std::make_shared<bool>(false);
    int steps = 0;
    owner->StartSequence("loop", [](std::shared_ptr<bool> flag, int* steps) -> Sequence {
        // The loop below has no exit, so this guard can only be destroyed by the sequence being
        // stopped.
        FrameGuard guard{flag};
        for (;;) {
            ++*steps;
            co_await NextFrame();
        }
    }(destroyed, &steps));
    Frames(2);
    GetParam().Stop(*this);
    // The count is taken after this frame, so a stop may finish its cleanup during the next step.
    Frames(1);
    EXPECT_TRUE(*destroyed);
    const int after = steps;
    // Showing the node again does not bring a stopped sequence back.
    if (alive) alive->SetActive(true);
    Frames(3);
    EXPECT_EQ(steps, after);
}

INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceStops,
    testing::Values(StopCase{"ByName", [](SequenceFixture& f) { f.owner->StopSequence("loop"); }},
                    StopCase{"NodeHidden", [](SequenceFixture& f) { f.node->SetActive(false); }},
                    StopCase{"ParentHidden",
                             [](SequenceFixture& f) {
                                 // Only the parent is hidden, so the node's own active flag plays
                                 // no part in the stop.
                                 Node* parent = f.world.CreateNode("parent");
                                 f.node->SetParent(parent);
                                 parent->SetActive(false);
                             }},
                    StopCase{"NodeDestroyed", [](SequenceFixture& f) { f.world.Destroy(f.node); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SequenceFixture, SequenceThatHidesItsOwnNodeEndsSafely) {
    auto destroyed = std::make_shared<bool>(false);
    owner->StartSequence(
        "self", [](Node* node, std::shared_ptr<bool> flag, SequenceFixture* f) -> Sequence {
            FrameGuard guard{flag};
            co_await NextFrame();
            // The frame cannot be freed while its code is running, so the stop takes effect at the
            // next co_await.
            node->SetActive(false);  // stops this very sequence while it runs
            f->Mark("still running until the next wait");
            co_await NextFrame();
            f->Mark("never");
        }(node, destroyed, this));
    Frames(3);
    EXPECT_TRUE(*destroyed);
    EXPECT_EQ(log, (std::vector<std::string>{"still running until the next wait@1"}));
}

TEST_F(SequenceFixture, StartingOnAHiddenNodeIsIgnored) {
    node->SetActive(false);
    bool ran = false;
    // The lambda is called before StartSequence sees the result, so a false flag also shows that
    // creating a Sequence does not run its body.
    owner->StartSequence("s", [](bool* ran) -> Sequence {
        *ran = true;
        // Makes this lambda a coroutine; without a co_ keyword it would be a plain function with
        // no Sequence to return.
        co_return;
    }(&ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(owner->IsSequenceRunning("s"));
}

TEST_F(SequenceFixture, DelayedCallsFireByNameAndOnHiddenNodes) {
    owner->Invoke("ring", 0.2f, [this] { Mark("ring"); });
    owner->Invoke("cancelled", 0.1f, [this] { Mark("cancelled"); });
    // A delay of zero does not call at once but in the next step, so it logs "now@1".
    owner->Invoke("now", 0.0f, [this] { Mark("now"); });
    // First after 0.1 s, then every 0.2 s: 0.1, 0.3 and 0.5 s are frames 1, 3 and 5. Without the
    // cancel below, frame 7 would tick too.
    owner->InvokeRepeating("tick", 0.1f, 0.2f, [this] { Mark("tick"); });
    EXPECT_TRUE(owner->IsInvoking("cancelled"));
    owner->CancelInvoke("cancelled");
    EXPECT_FALSE(owner->IsInvoking("cancelled"));
    node->SetActive(false);  // delayed calls keep going on a hidden node
    Frames(5);
    owner->CancelInvoke("tick");
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"now@1", "tick@1", "ring@2", "tick@3", "tick@5"}));
}

TEST_F(SequenceFixture, DelayedCallsDieWithTheirComponent) {
    owner->Invoke("late", 0.2f, [this] { Mark("late"); });
    // Destroys the component but not its node. The call was due in frame 2, well within the four
    // frames stepped.
    world.Destroy(owner);
    Frames(4);
    EXPECT_TRUE(log.empty());
}

// A loop at rest sleeps until the earliest wait on the clock: sequences waiting on time and
// delayed calls count; waits for a frame or a condition do not, and cancelled calls no longer do.
TEST_F(SequenceFixture, TheNextTimedWakeIsTheEarliestWaitOnTheClock) {
    EXPECT_EQ(world.Sequences().NextTimedWake(), std::numeric_limits<double>::infinity());
    owner->StartSequence("frames", []() -> Sequence {
        for (;;) co_await NextFrame();
    }());
    owner->StartSequence("until", []() -> Sequence { co_await Until([] { return false; }); }());
    EXPECT_EQ(world.Sequences().NextTimedWake(), std::numeric_limits<double>::infinity());
    owner->StartSequence("bell", []() -> Sequence { co_await Wait(1.5f); }());
    owner->Invoke("swap", 3.0f, [] {});
    owner->Invoke("soon", 0.5f, [] {});
    Frames(2);  // now 0.2 s
    // The wake is a time on the world's clock, not the time remaining: at 0.2 s it is still 0.5,
    // not 0.3.
    EXPECT_NEAR(world.Sequences().NextTimedWake(), 0.5, 1e-6);
    owner->CancelInvoke("soon");
    EXPECT_NEAR(world.Sequences().NextTimedWake(), 1.5, 1e-6);
    // 16 frames in all make 1.6 s, past the wait of 1.5 s but short of the call at 3 s.
    Frames(14);  // the bell has rung
    EXPECT_NEAR(world.Sequences().NextTimedWake(), 3.0, 1e-6);
}

}  // namespace
}  // namespace engine
