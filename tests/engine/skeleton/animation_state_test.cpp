/*
 * Drives an animation state through small fixed steps and compares the resulting bone angles, slot
 * values, track times and raised events with numbers worked out by hand. Most tests build a fresh
 * rig, set or queue entries, adjust the returned entry before the first step, then step and read
 * the pose. Entry settings such as the mix duration, alpha and time scale must be in place before
 * the step that is to use them. Step lengths are mostly binary fractions, so sums of them hit key
 * times and loop ends exactly.
 */
#include "engine/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/skeleton/animation_rig.h"

namespace engine {
namespace {

using test::AnimationRig;

// Both sides are weighted by elapsed time over mix duration. After 0.125 of 0.5 the progress is
// 0.25: the arm is 80 + (-40 - 80) × 0.25 = 50 and the leg is 60 × 0.75 = 45.
TEST(AnimationState, CrossFadeBlendsTheOldAndNewEntryByProgress) {
    struct Case {
        float Elapsed, Arm, Leg;
    };
    // "pose" keys arm 80 and leg 60; "armDown" keys arm -40 only, so the leg fades to setup (0).
    for (Case c :
         {Case{0, 80, 60}, Case{0.125f, 50, 45}, Case{0.25f, 20, 30}, Case{0.5f, -40, 0}}) {
        AnimationRig rig;
        // The mix is looked up when the new entry is set, so it has to be registered before that
        // call.
        rig.Mixes->SetMix("pose", "armDown", 0.5f);
        rig.State.SetAnimation(0, "pose", true);
        rig.Step(0.25f);
        TrackEntry* entry = rig.State.SetAnimation(0, "armDown", true);
        ASSERT_NE(entry, nullptr);
        EXPECT_FLOAT_EQ(entry->MixDuration, 0.5f);
        rig.Step(c.Elapsed);
        EXPECT_NEAR(rig.Arm(), c.Arm, 1e-4f) << "after " << c.Elapsed;
        EXPECT_NEAR(rig.Leg(), c.Leg, 1e-4f) << "after " << c.Elapsed;
        EXPECT_NEAR(entry->MixProgress(), c.Elapsed / 0.5f, 1e-6f);
    }
}

// DefaultMix serves pairs that have no mix of their own. The check for the old entry comes one
// step after the fade has reached its full 0.25.
TEST(AnimationState, FinishedCrossFadeLeavesOnlyTheNewEntry) {
    AnimationRig rig;
    rig.Mixes->DefaultMix = 0.25f;
    EXPECT_FLOAT_EQ(rig.State.SetAnimation(0, "pose", false)->MixDuration, 0)
        << "nothing to fade from on an empty track";
    TrackEntry* entry = rig.State.SetAnimation(0, "armDown", false);
    EXPECT_FLOAT_EQ(entry->MixDuration, 0.25f);
    rig.Step(0.25f);
    rig.Step(0.25f);
    EXPECT_EQ(entry->MixingFrom(), nullptr);
    // If "pose" were still fading out, it would pull the leg towards setup and overwrite the 33.
    // Keeping it shows that the old entry no longer writes and that unkeyed bones are not reset.
    rig.Pose.FindBone("leg")->Rotation = 33;  // game code owns what no animation keys
    rig.Step(0.25f);
    EXPECT_FLOAT_EQ(rig.Arm(), -40);
    EXPECT_FLOAT_EQ(rig.Leg(), 33);
}

// An upper track blends from what the lower ones left: with alpha 0.5, 80 and -40 give 20.
// "legKick" does not key the arm, so the arm stays at 80 while the leg goes halfway from 0 to 60.
TEST(AnimationState, HigherTracksCoverLowerOnesByTheirAlpha) {
    struct Case {
        const char* Upper;
        float Alpha, Arm, Leg;
    };
    for (Case c : {Case{"armDown", 1, -40, 0}, Case{"armDown", 0.5f, 20, 0},
                   Case{"armDown", 0, 80, 0}, Case{"legKick", 0.5f, 80, 30}}) {
        AnimationRig rig;
        // Set the upper track first: tracks apply by index, not by the order they were set.
        rig.State.SetAnimation(3, c.Upper, true)->Alpha = c.Alpha;
        rig.State.SetAnimation(0, "armUp", true);
        rig.Step(0.1f);
        EXPECT_NEAR(rig.Arm(), c.Arm, 1e-4f) << c.Upper << " alpha " << c.Alpha;
        EXPECT_NEAR(rig.Leg(), c.Leg, 1e-4f) << c.Upper << " alpha " << c.Alpha;
    }
}

// At full weight the keyed 270 is written as it is, not as the equal angle -90.
TEST(AnimationState, RotationsBlendTheShortWayAndFullCoverWritesTheKeyedAngle) {
    AnimationRig rig;
    rig.State.SetAnimation(0, "turn", true);
    rig.Step(0.1f);
    EXPECT_FLOAT_EQ(rig.Arm(), 270);

    rig.State.SetAnimation(0, "nearlyHalf", true);
    rig.Step(0.1f);
    // From 170 to -170 the short way is 20 degrees through 180, so half of the 1 second fade lands
    // on 180. Plain averaging would give 0.
    rig.Mixes->SetMix("nearlyHalf", "pastHalf", 1);
    rig.State.SetAnimation(0, "pastHalf", true);
    rig.Step(0.5f);
    // The cosine accepts both 180 and -180, which are the same direction.
    EXPECT_NEAR(std::cos(glm::radians(rig.Arm())), -1, 1e-5f) << rig.Arm() << " is not 180";
}

TEST(AnimationState, QueuedEntriesStartAfterTheirDelay) {
    struct Case {
        bool PreviousLoops;
        float PreviousTimeScale, Delay, Mix, Start;
    };
    for (Case c : {Case{false, 1, 0.5f, 0, 0.5f}, Case{false, 1, 0, 0, 1},
                   Case{false, 1, -0.25f, 0, 0.75f}, Case{false, 1, 0, 0.25f, 0.75f},
                   Case{false, 2, 0.5f, 0, 0.25f}, Case{true, 1, 0, 0, 1}}) {
        AnimationRig rig;
        rig.Mixes->SetMix("ramp", "armDown", c.Mix);
        TrackEntry* previous = rig.State.SetAnimation(0, "ramp", c.PreviousLoops);
        previous->TimeScale = c.PreviousTimeScale;
        TrackEntry* queued = rig.State.AddAnimation(0, "armDown", false, c.Delay);
        EXPECT_EQ(previous->Next(), queued);
        float started = -1;
        // The loop stops at the first frame that shows the queued entry. It must not step further,
        // because the ended entry is read below and stays readable only until the next update.
        for (int frame = 1; frame <= 16 && started < 0; ++frame) {
            rig.Step(0.125f);
            if (rig.State.GetCurrent(0) == queued) started = frame * 0.125f;
        }
        EXPECT_FLOAT_EQ(started, c.Start) << "delay " << c.Delay << " mix " << c.Mix;
        EXPECT_TRUE(previous->HasEnded());
        // The link to the previous entry is there in the step of the takeover even where the mix
        // is 0.
        EXPECT_EQ(queued->MixingFrom(), previous);
    }
}

// At 1.25 the second loop is under way, so a delay of 0 becomes 2, the end of that loop. The steps
// reach 1.75, still too early, and then exactly 2.
TEST(AnimationState, QueueingAfterALoopWaitsForTheLoopInProgress) {
    AnimationRig rig;
    rig.State.SetAnimation(0, "ramp", true);
    rig.Step(1.25f);
    TrackEntry* queued = rig.State.AddAnimation(0, "armDown", false, 0);
    EXPECT_FLOAT_EQ(queued->Delay, 2);
    rig.Step(0.5f);
    EXPECT_NE(rig.State.GetCurrent(0), queued);
    rig.Step(0.25f);
    EXPECT_EQ(rig.State.GetCurrent(0), queued);
    EXPECT_FLOAT_EQ(rig.Arm(), -40);
}

// With nothing to wait behind, the entry becomes current at once but leaves the pose alone until
// its delay has passed. Time beyond the delay is kept: 0.25 + 0.375 - 0.5 = 0.125 on the track.
TEST(AnimationState, QueueingOnAnEmptyTrackWaitsThenPlays) {
    AnimationRig rig;
    TrackEntry* entry = rig.State.AddAnimation(1, "armUp", true, 0.5f);
    EXPECT_EQ(rig.State.GetCurrent(1), entry);
    rig.Step(0.25f);
    EXPECT_FLOAT_EQ(rig.Arm(), 0) << "not shown while waiting";
    rig.Step(0.375f);
    EXPECT_FLOAT_EQ(rig.Arm(), 80);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.125f);
}

// An empty animation keys nothing, so fading to it uncovers whatever lies beneath: the setup pose
// for the bottom track, or the lower track's pose for an upper one.
TEST(AnimationState, EmptyAnimationsFadeTracksOutAndIn) {
    {  // the bottom track fades to the setup pose
        AnimationRig rig;
        rig.State.SetAnimation(0, "armUp", true);
        rig.Step(0.25f);
        TrackEntry* empty = rig.State.SetEmptyAnimation(0, 0.5f);
        EXPECT_EQ(empty->GetAnimation().Name, "<empty>");
        rig.Step(0.25f);
        EXPECT_FLOAT_EQ(rig.Arm(), 40);
        rig.Step(0.25f);
        EXPECT_FLOAT_EQ(rig.Arm(), 0);
        EXPECT_EQ(rig.State.GetCurrent(0), empty);
    }
    {  // an upper track fades to the pose below it, and back in
        AnimationRig rig;
        rig.State.SetAnimation(0, "armDown", true);
        rig.State.SetAnimation(1, "armUp", true);
        rig.Step(0.25f);
        EXPECT_FLOAT_EQ(rig.Arm(), 80);
        rig.State.SetEmptyAnimation(1, 0.5f);
        rig.Step(0.25f);
        // Halfway through the fade, the upper 80 and the lower -40 weigh the same: 20.
        EXPECT_FLOAT_EQ(rig.Arm(), 20);
        rig.Step(0.25f);
        EXPECT_FLOAT_EQ(rig.Arm(), -40);
        // The empty entry has run its course, so "armUp" starts within the next step and is
        // halfway through its own 0.5 fade after 0.25.
        rig.State.AddAnimation(1, "armUp", true, 0)->MixDuration = 0.5f;
        rig.Step(0.25f);
        EXPECT_FLOAT_EQ(rig.Arm(), 20);
        rig.Step(0.25f);
        EXPECT_FLOAT_EQ(rig.Arm(), 80);
    }
    {  // a queued fade-out ends as the animation ends
        AnimationRig rig;
        rig.State.SetAnimation(0, "ramp", false);
        // A delay of 0 makes the fade finish when "ramp" does: it starts at 1 - 0.5 = 0.5. The
        // ramp goes on moving while it fades, hence 75 × 0.5 = 37.5 at 0.75.
        TrackEntry* empty = rig.State.AddEmptyAnimation(0, 0.5f, 0);
        EXPECT_FLOAT_EQ(empty->Delay, 0.5f);
        rig.Step(0.75f);
        EXPECT_FLOAT_EQ(rig.Arm(), 37.5f) << "ramp at 75 with half the weight";
        rig.Step(0.25f);
        EXPECT_FLOAT_EQ(rig.Arm(), 0);
    }
}

// Track time is elapsed time multiplied by both scales, so 0.25 × 2 × 0.5 = 0.25 shows 25. Reverse
// reads from the end: 0.25 in shows 75. Without looping the time stops at the end, so reverse
// rests at 0; with looping it wraps, and 1.25 in reverse shows 75 again.
TEST(AnimationState, TimeScalesAndReversePlayback) {
    struct Case {
        bool Loop, Reverse;
        float EntryScale, StateScale, Elapsed, Arm;
    };
    for (Case c : {Case{false, false, 2, 1, 0.25f, 50}, Case{false, false, 1, 0.5f, 0.25f, 12.5f},
                   Case{false, false, 2, 0.5f, 0.25f, 25}, Case{false, true, 1, 1, 0, 100},
                   Case{false, true, 1, 1, 0.25f, 75}, Case{false, true, 1, 1, 1.5f, 0},
                   Case{true, true, 1, 1, 1.25f, 75}, Case{true, false, 1, 1, 2.5f, 50}}) {
        AnimationRig rig;
        TrackEntry* entry = rig.State.SetAnimation(0, "ramp", c.Loop);
        entry->Reverse = c.Reverse;
        entry->TimeScale = c.EntryScale;
        rig.State.TimeScale = c.StateScale;
        rig.Step(c.Elapsed);
        EXPECT_NEAR(rig.Arm(), c.Arm, 1e-4f)
            << "loop " << c.Loop << " reverse " << c.Reverse << " scales " << c.EntryScale << "/"
            << c.StateScale << " after " << c.Elapsed;
    }
}

// Ten steps of 0.25 make 2.5 seconds: a looping "ramp" completes at 1 and 2, and a single run at 1
// only. Direction makes no difference, as completion follows track time and not the pose.
TEST(AnimationState, CompleteIsRaisedPerLoopAndOnceAtTheEnd) {
    for (bool loop : {true, false}) {
        for (bool reverse : {false, true}) {
            AnimationRig rig;
            std::vector<float> completedAt;
            float now = 0;
            int ownCompletes = 0;
            rig.State.Complete.Add({}, [&](TrackEntry&) { completedAt.push_back(now); });
            TrackEntry* entry = rig.State.SetAnimation(0, "ramp", loop);
            entry->Reverse = reverse;
            entry->OnComplete = [&](TrackEntry& e) {
                EXPECT_EQ(&e, entry);
                ++ownCompletes;
            };
            for (int frame = 1; frame <= 10; ++frame) {
                // Set before the step, because the handler reads it while the step is running.
                now = frame * 0.25f;
                rig.Step(0.25f);
            }
            const std::vector<float> expected =
                loop ? std::vector<float>{1, 2} : std::vector<float>{1};
            EXPECT_EQ(completedAt, expected) << "loop " << loop << " reverse " << reverse;
            EXPECT_EQ(ownCompletes, int(expected.size()));
        }
    }
}

// The fade of 3 outlasts the 2 seconds stepped, so "ramp" passes its loop ends while still fading
// out. The handler counts by name because the looping "armDown" completes as well.
TEST(AnimationState, EntriesFadingOutRaiseNoComplete) {
    AnimationRig rig;
    int completes = 0;
    rig.State.Complete.Add({},
                           [&](TrackEntry& e) { completes += e.GetAnimation().Name == "ramp"; });
    rig.State.SetAnimation(0, "ramp", true);
    rig.Step(0.5f);
    rig.State.SetAnimation(0, "armDown", true)->MixDuration = 3;
    for (int frame = 0; frame < 8; ++frame) rig.Step(0.25f);
    EXPECT_EQ(completes, 0);
}

TEST(AnimationState, EveryEntryEndsOnceWhenReplacedClearedOrDiscarded) {
    AnimationRig rig;
    std::vector<std::string> ended;
    rig.State.End.Add({}, [&](TrackEntry& e) { ended.push_back(e.GetAnimation().Name); });

    rig.State.SetAnimation(0, "armUp", true);
    // Replacing raises End inside the call, with no step needed.
    rig.State.SetAnimation(0, "armDown", true);
    EXPECT_EQ(ended, std::vector<std::string>{"armUp"}) << "replaced";

    rig.State.AddAnimation(0, "legKick", false, 5);
    rig.State.AddAnimation(0, "ramp", false, 0);
    rig.State.ClearTrack(0);
    EXPECT_EQ(ended, (std::vector<std::string>{"armUp", "armDown", "legKick", "ramp"}))
        << "the current entry, then its queue";
    EXPECT_EQ(rig.State.GetCurrent(0), nullptr);

    ended.clear();
    rig.State.SetAnimation(0, "ramp", false);
    rig.State.AddAnimation(0, "armUp", false, 0.25f);
    // The takeover ends "ramp" even though it is not replaced by a call.
    rig.Step(0.25f);
    EXPECT_EQ(ended, std::vector<std::string>{"ramp"}) << "a queued entry took over";

    ended.clear();
    rig.State.SetAnimation(2, "legKick", true);
    rig.State.SetAnimation(7, "pose", true);
    // Tracks are cleared from the lowest index up. "ramp" is not reported again here, although
    // "armUp" took over from it in the last step.
    rig.State.ClearTracks();
    EXPECT_EQ(ended, (std::vector<std::string>{"armUp", "legKick", "pose"}));
    rig.Step(0.25f);
    rig.State.ClearTracks();
    EXPECT_EQ(ended.size(), 3u) << "nothing ends twice";
}

// The step completes "ramp", whose handler sets "armDown", which in turn ends "ramp". All this
// happens within Update, so the Apply that follows already poses the arm at -40.
TEST(AnimationState, HandlersMayChangeTheState) {
    AnimationRig rig;
    TrackEntry* ramp = rig.State.SetAnimation(0, "ramp", false);
    rig.State.Complete.Add({}, [&](TrackEntry& e) {
        if (e.GetAnimation().Name == "ramp")
            rig.State.SetAnimation(e.TrackIndex(), "armDown", true);
    });
    std::vector<std::string> ended;
    rig.State.End.Add({}, [&](TrackEntry& e) {
        ended.push_back(e.GetAnimation().Name);
        if (e.GetAnimation().Name == "armDown") rig.State.ClearTracks();
    });
    rig.Step(1);
    EXPECT_EQ(rig.State.GetCurrent(0)->GetAnimation().Name, "armDown");
    EXPECT_TRUE(ramp->HasEnded()) << "the ended entry is still readable until the next update";
    EXPECT_EQ(ended, std::vector<std::string>{"ramp"});
    EXPECT_FLOAT_EQ(rig.Arm(), -40);

    // Replacing armDown raises its End, whose handler clears every track: both run in order.
    rig.State.SetAnimation(0, "armUp", true);
    EXPECT_EQ(ended, (std::vector<std::string>{"ramp", "armDown", "armUp"}));
    EXPECT_EQ(rig.State.GetCurrent(0), nullptr);
}

// The nested call is logged and has no effect: the track time stays at 1, not 6, and Complete is
// raised once instead of recursing.
TEST(AnimationState, UpdateFromAHandlerIsRefused) {
    AnimationRig rig;
    rig.State.SetAnimation(0, "ramp", false);
    int completes = 0;
    rig.State.Complete.Add({}, [&](TrackEntry&) {
        ++completes;
        rig.State.Update(5);
    });
    LogCapture log;
    rig.Step(1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(log.Contains("update from inside a track event is ignored", LogLevel::Error));
    EXPECT_FLOAT_EQ(rig.State.GetCurrent(0)->TrackTime(), 1);
}

TEST(AnimationState, ListenersRegisteredTwiceRunTwiceAndLeaveOneAtATime) {
    AnimationRig rig;
    int owner = 0;
    // The keys share an owner and differ in their number, so removing "other" finds nothing and
    // returns false.
    const ListenerKey raise{&owner, 1}, other{&owner, 2};
    int runs = 0;
    auto handler = [&](TrackEntry&) {
        // Each run removes one registration. The first removal must not stop the second handler
        // from running in the same raise, and after both runs none is left for the next loop.
        ++runs;
        rig.State.Complete.Remove(raise);  // a handler may unregister itself while raised
    };
    rig.State.Complete.Add(raise, handler);
    rig.State.Complete.Add(raise, handler);
    EXPECT_EQ(rig.State.Complete.Count(raise), 2u);
    EXPECT_FALSE(rig.State.Complete.Remove(other));

    rig.State.SetAnimation(0, "ramp", true);
    rig.Step(1);
    EXPECT_EQ(runs, 2) << "both registrations of the raise ran";
    EXPECT_EQ(rig.State.Complete.Count(raise), 0u);
    rig.Step(1);
    EXPECT_EQ(runs, 2);
}

// Before the first key at 0.5 the setup attachment stays. A key takes effect exactly at its time,
// and the null key at 1 clears the slot until the end.
TEST(AnimationState, AttachmentTimelinesSwapTheSlotFromTheirFirstKey) {
    struct Case {
        float Time;
        const char* Face;
    };
    for (Case c : {Case{0.25f, "happy"}, Case{0.5f, "sad"}, Case{0.75f, "sad"}, Case{1, ""},
                   Case{1.5f, ""}}) {
        AnimationRig rig;
        rig.State.SetAnimation(0, "sad", false);
        rig.Step(c.Time);
        EXPECT_EQ(rig.Face(), c.Face) << "at " << c.Time;
    }
}

// Attachments can't be blended, so the side with more weight decides. At exactly half, the new
// entry wins.
TEST(AnimationState, AttachmentsFollowTheHeavierSideOfAFade) {
    struct Case {
        float Progress;
        const char* Face;
    };
    for (Case c : {Case{0.25f, "sad"}, Case{0.5f, "happy"}, Case{0.75f, "happy"}}) {
        AnimationRig rig;
        rig.State.SetAnimation(0, "sadAlways", true);
        rig.Step(0.1f);
        rig.State.SetAnimation(0, "smile", true)->MixDuration = 1;
        rig.Step(c.Progress);
        EXPECT_EQ(rig.Face(), c.Face) << "at " << c.Progress;
    }
    AnimationRig rig;
    // There is no fade here: the alpha of 0.4 alone keeps the weight below half, and the setup
    // attachment remains.
    rig.State.SetAnimation(1, "sadAlways", true)->Alpha = 0.4f;
    rig.Step(0.1f);
    EXPECT_EQ(rig.Face(), "happy") << "a track covering less than half swaps nothing";
}

TEST(AnimationState, ColorTimelinesTintTheSlotAlongTheirCurve) {
    AnimationRig rig;
    rig.State.SetAnimation(0, "blush", false);
    rig.Step(0.5f);
    const glm::vec4 color = rig.Pose.FindSlot("face")->Color;
    EXPECT_NEAR(color.x, 0.5f, 1e-5f);
    EXPECT_NEAR(color.y, 0, 1e-5f);
    EXPECT_NEAR(color.z, 0.5f, 1e-5f);
    // The first colour has no alpha digits and counts as opaque, and the second has 80 in hex,
    // which is 128 of 255. Halfway between them is about 0.751.
    EXPECT_NEAR(color.w, (1 + 128 / 255.0f) / 2, 1e-5f);

    rig.State.SetAnimation(0, "steps", false);
    rig.Step(0.75f);
    EXPECT_FLOAT_EQ(rig.Arm(), 0) << "a stepped key holds until the next";
    rig.Step(0.25f);
    EXPECT_FLOAT_EQ(rig.Arm(), 100);
}

// An unknown name or a negative track gives null and a logged error, so callers must test the
// result before setting fields on it. SetMix reports the same failure by returning false.
TEST(AnimationState, BadRequestsAreLoggedAndReturnNothing) {
    AnimationRig rig;
    LogCapture log;
    EXPECT_EQ(rig.State.SetAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(log.Contains("test.json: no animation \"fly\"", LogLevel::Error));
    EXPECT_EQ(rig.State.AddAnimation(-1, "armUp", true, 0), nullptr);
    EXPECT_TRUE(log.Contains("no track -1", LogLevel::Error));
    EXPECT_FALSE(rig.Mixes->SetMix("armUp", "fly", 1));

    // This skeleton comes from other data than the state's, so Apply refuses it and logs.
    auto other = test::ReadTestSkeleton(R"({"bones": [{"name": "root"}]})");
    Skeleton stranger(other);
    rig.State.SetAnimation(0, "armUp", true);
    rig.State.Apply(stranger);
    EXPECT_TRUE(log.Contains("cannot pose it", LogLevel::Error));
}

// Indices may be sparse, and a gap such as 5 reads as null. Track 10000 covers track 4 although it
// was set first, and its time scale gives 0.5 × 0.25 = 0.125.
TEST(AnimationState, TracksMayHaveAnyIndex) {
    AnimationRig rig;
    rig.State.SetAnimation(10000, "armUp", false)->TimeScale = 0.25f;
    rig.State.SetAnimation(4, "armDown", false);
    rig.Step(0.5f);
    EXPECT_FLOAT_EQ(rig.Arm(), 80);
    EXPECT_FLOAT_EQ(rig.State.GetCurrent(10000)->TrackTime(), 0.125f);
    EXPECT_EQ(rig.State.GetCurrent(5), nullptr);
}

}  // namespace
}  // namespace engine
