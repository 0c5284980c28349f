// Openers that move: a larder whose doors are a skeleton, a pair of sliding doors, and the
// travelling cabinet with its switches.
#include <gtest/gtest.h>

#include <vector>

#include "../interaction/placement_room.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/interaction/open_control.h"
#include "game/props/stateful/long_cab_control.h"
#include "game/props/stateful/long_cab_switch.h"
#include "game/props/stateful/open_animation_control.h"
#include "game/props/stateful/slide_door_control.h"

namespace game {
namespace {

using testing::BaseSpec;
using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

// The kitchen larder's doors: "Open" lasts 0.5 s.
constexpr const char* kLarderDoors = "art/dwarfhouse/kitchen/larder_doors.json";
// The waits below are written as this length plus or minus a margin, so it has to stay equal to
// the length of "Open" in the skeleton file.
constexpr float kOpenSeconds = 0.5f;

// A container with two shelves inside its open look, the doors' skeleton, and one extra object
// shown while it is open.
struct Larder {
    PlacementRoom room;
    Prop box;
    OpenControl* oc = nullptr;
    OpenAnimationControl* doors = nullptr;
    engine::SkeletonRenderer* skeleton = nullptr;
    engine::Node* open = nullptr;
    engine::Node* extra = nullptr;
    std::vector<engine::Node*> shelves;

    // `author` runs last inside Build, after the defaults are set, so a test can override any
    // field of the doors control before the first frame runs.
    explicit Larder(std::function<void(OpenAnimationControl&)> author = {}) {
        PropSpec spec;
        spec.Name = "larder";
        spec.Size = {2, 4};
        spec.Selectable = false;
        spec.Build = [&](engine::Node& root) {
            open = room.world.CreateNode("Open", &root);
            engine::Node* closed = room.world.CreateNode("Closed", &root);
            // Both shelves are children of the open look, so hiding that node hides them too;
            // ShelvesInside() later checks for this same parent.
            for (float y : {-1.0f, 0.5f})
                shelves.push_back(&room.AddBase(*open, {{0, y}})->GetNode());
            engine::Node* picture = room.world.CreateNode("Doors", &root);
            skeleton = picture->AddComponent<engine::SkeletonRenderer>();
            skeleton->SkeletonDataPath = kLarderDoors;
            // A child of the root and not of the open look, so its own flag tells what the doors
            // control did with AdditionalObjects, whatever happens to the open look.
            extra = room.world.CreateNode("Extra", &root);
            oc = root.AddComponent<OpenControl>();
            oc->OpenObj = open;
            oc->CloseObj = closed;
            doors = root.AddComponent<OpenAnimationControl>();
            doors->SkeletonAnimation = skeleton;
            doors->OpenAnimation = "Open";
            doors->AdditionalObjects = {extra};
            if (author) author(*doors);
        };
        box = room.Add(spec);
        room.Frame();
    }

    // Whether each shelf is shown, and whether it is back inside the open look.
    std::vector<bool> ShelvesShown() const {
        std::vector<bool> shown;
        // The whole chain of parents is asked, not just the shelf itself: a shelf inside the
        // hidden open look counts as hidden, and one moved out of it can still count as shown.
        for (engine::Node* s : shelves) shown.push_back(s->ActiveInHierarchy());
        return shown;
    }
    bool ShelvesInside() const {
        for (engine::Node* s : shelves) {
            if (s->Parent() != open) return false;
        }
        return true;
    }
    // Null while no animation has been started on the doors' track, which is how the closed start
    // is recognised.
    const engine::TrackEntry* Track() const {
        return skeleton->GetAnimationState()->GetCurrent(doors->TrackIndex);
    }
};

TEST(OpenAnimationControl, StartsClosedWithItsShelvesAndExtrasPutAway) {
    Larder larder;
    EXPECT_FALSE(larder.oc->Opening);
    EXPECT_FALSE(larder.extra->ActiveSelf());
    EXPECT_EQ(larder.ShelvesShown(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(larder.ShelvesInside());
    EXPECT_FALSE(larder.Track()) << "the doors stand in their setup pose, shut";
}

TEST(OpenAnimationControl, OpeningShowsTheShelvesOnlyOnceTheDoorsHaveSwungOpen) {
    Larder larder([](OpenAnimationControl& doors) { doors.OpenTimerOffset = 0.25f; });
    larder.oc->OnOpen();
    ASSERT_TRUE(larder.Track());
    EXPECT_FALSE(larder.Track()->Reverse);
    EXPECT_EQ(larder.Track()->GetAnimation().Name, "Open");
    EXPECT_EQ(larder.ShelvesShown(), (std::vector<bool>{false, false}));
    // The swing takes 0.5 s and the offset adds 0.25 s, so the change is due at 0.75 s. This wait
    // ends at 0.7 s, just before it, and the next one at 0.8 s, just after it.
    larder.room.Seconds(kOpenSeconds + 0.2f);
    EXPECT_EQ(larder.ShelvesShown(), (std::vector<bool>{false, false}))
        << "the offset is waited for";
    EXPECT_FALSE(larder.extra->ActiveSelf());
    larder.room.Seconds(0.1f);
    EXPECT_EQ(larder.ShelvesShown(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(larder.ShelvesInside());
    EXPECT_TRUE(larder.extra->ActiveSelf());
}

TEST(OpenAnimationControl, ClosingPlaysTheOpeningBackwardsAndKeepsTheShelvesUntilTheDoorsAreShut) {
    Larder larder;
    larder.oc->OnOpen();
    // The opening has to be over before the close, or the shelves would not be on show yet and
    // could not be seen to stay.
    larder.room.Seconds(kOpenSeconds + 0.1f);
    larder.oc->OnClose();
    ASSERT_TRUE(larder.Track());
    EXPECT_TRUE(larder.Track()->Reverse);
    // Closing uses the same animation as opening; only the Reverse flag tells the two apart.
    EXPECT_EQ(larder.Track()->GetAnimation().Name, "Open");
    // The open look is hidden at once, the shelves stand outside it until the doors are shut.
    EXPECT_FALSE(larder.open->ActiveSelf());
    // With the open look inactive, a shelf can only count as shown here if it has been moved out
    // from under it. ShelvesInside() further down then checks that it was put back.
    EXPECT_EQ(larder.ShelvesShown(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(larder.extra->ActiveSelf());
    larder.room.Seconds(kOpenSeconds + 0.05f);
    EXPECT_EQ(larder.ShelvesShown(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(larder.ShelvesInside());
    EXPECT_FALSE(larder.extra->ActiveSelf());
}

TEST(OpenAnimationControl, AChangeOfMindStopsTheChangeStillWaitingToFinish) {
    struct Case {
        const char* name;
        bool endOpen;  // opened, closed and opened again; else closed, opened and closed again
    };
    for (const Case& c : {Case{"reopened", true}, Case{"closed again", false}}) {
        SCOPED_TRACE(c.name);
        Larder larder;
        // The "closed again" case needs doors that are fully open to begin with, so it first opens
        // them and waits for the end.
        if (!c.endOpen) {
            larder.oc->OnOpen();
            larder.room.Seconds(kOpenSeconds + 0.1f);
        }
        const auto flip = [&](bool open) { open ? larder.oc->OnOpen() : larder.oc->OnClose(); };
        // Counted from here, the three flips come at 0, 0.1 and 0.2 s. With a full 0.5 s for each,
        // the first would be due at 0.5 s and the last at 0.7 s. The first check falls at 0.55 s
        // and the second at 0.75 s.
        flip(c.endOpen);
        larder.room.Seconds(0.1f);
        flip(!c.endOpen);
        larder.room.Seconds(0.1f);
        flip(c.endOpen);
        // Past the moment the middle change would have finished, but before the last one does.
        larder.room.Seconds(kOpenSeconds - 0.15f);
        // The extra must still be as it was before the first flip. For "reopened" that is hidden,
        // so a first opening that was left running would already show it here.
        EXPECT_EQ(larder.extra->ActiveSelf(), !c.endOpen) << "nothing finished early";
        larder.room.Seconds(0.2f);
        EXPECT_EQ(larder.extra->ActiveSelf(), c.endOpen);
        EXPECT_EQ(larder.ShelvesShown(), (std::vector<bool>{c.endOpen, c.endOpen}));
        EXPECT_TRUE(larder.ShelvesInside());
    }
}

TEST(OpenAnimationControl, WithoutWaitingItFinishesAtOnce) {
    Larder larder([](OpenAnimationControl& doors) {
        doors.DelayOpen = false;
        doors.DelayClose = false;
    });
    // No frame runs between these calls and the checks, so with both delays off the whole change
    // has to happen inside OnOpen() and OnClose() themselves.
    larder.oc->OnOpen();
    EXPECT_EQ(larder.ShelvesShown(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(larder.extra->ActiveSelf());
    larder.oc->OnClose();
    EXPECT_EQ(larder.ShelvesShown(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(larder.extra->ActiveSelf());
}

// Two doors side by side, each with a shelf behind it; each door's open stand is on the other.
struct Sideboard {
    PlacementRoom room;
    Prop body;
    // Index 0 is the left door and 1 the right; the same index picks the shelf behind that door.
    SlideDoorControl* door[2] = {nullptr, nullptr};
    engine::Node* shelf[2] = {nullptr, nullptr};

    Sideboard() {
        PropSpec spec;
        spec.Name = "sideboard";
        spec.Size = {2.6f, 2};
        spec.Selectable = false;
        // The bases lie at the same x as the doors, and their order matters: Base(k) is later
        // taken as the shelf behind door k.
        spec.Bases = {BaseSpec{{-0.65f, -0.5f}}, BaseSpec{{0.65f, -0.5f}}};
        engine::Node* doorNode[2] = {nullptr, nullptr};
        spec.Build = [&](engine::Node& root) {
            for (int k = 0; k < 2; ++k) {
                doorNode[k] = room.world.CreateNode(k == 0 ? "Door left" : "Door right", &root);
                doorNode[k]->SetLocalPosition({k == 0 ? -0.65f : 0.65f, 0, 0});
                // The doors start on orders 20 and 21, so the left one is drawn under the right
                // one until it slides and gets an order above it.
                doorNode[k]->AddComponent<engine::SpriteRenderer>()->OrderInLayer = 20 + k;
                door[k] = doorNode[k]->AddComponent<SlideDoorControl>();
            }
        };
        body = room.Add(spec);
        // The bases can only be looked up once Add() has returned, so the doors are wired here,
        // still ahead of the first frame.
        for (int k = 0; k < 2; ++k) {
            door[k]->SlideDoor = doorNode[k];
            door[k]->OpenTarget = doorNode[1 - k];
            door[k]->ExposedBases = {body.Base(size_t(k))};
            shelf[k] = &body.Base(size_t(k))->GetNode();
        }
        room.Frame();
    }

    float X(int k) const { return door[k]->SlideDoor->WorldPosition().x; }
    std::vector<bool> Shown() const { return {shelf[0]->ActiveSelf(), shelf[1]->ActiveSelf()}; }
};

TEST(SlideDoorControl, ATapSlidesTheDoorOverItsPartnerAndUncoversOnlyTheShelfBehindIt) {
    Sideboard s;
    EXPECT_EQ(s.Shown(), (std::vector<bool>{false, false}));
    // The fixture never sets OtherDoor, so the control has to find its partner by itself.
    EXPECT_EQ(s.door[0]->OtherDoor.Get(), s.door[1]);
    s.door[0]->OnSlideTouch();
    // Checked before any frame runs: the shelf is uncovered at the tap, not at the end of the
    // slide.
    EXPECT_EQ(s.Shown(), (std::vector<bool>{true, false}));
    s.room.Frames(2);
    EXPECT_TRUE(s.door[0]->Sliding);
    const float midway = s.X(0);
    // Had this tap counted, the door would not end at its partner's place as checked below.
    s.door[0]->OnSlideTouch();  // ignored while it moves
    s.room.Seconds(0.3f);
    EXPECT_FALSE(s.door[0]->Sliding);
    EXPECT_LT(midway, 0.65f);
    EXPECT_FLOAT_EQ(s.X(0), 0.65f);
    EXPECT_TRUE(s.door[0]->IsOpen());
    EXPECT_EQ(s.door[0]->SlideDoor->GetComponent<engine::SpriteRenderer>()->OrderInLayer, 22)
        << "drawn over its partner";
    // Back again: both shelves covered.
    s.door[0]->OnSlideTouch();
    s.room.Seconds(0.3f);
    EXPECT_FLOAT_EQ(s.X(0), -0.65f);
    EXPECT_EQ(s.Shown(), (std::vector<bool>{false, false}));
}

TEST(SlideDoorControl, WithBothDoorsSlidOpenNoShelfIsUncoveredUntilOneCloses) {
    Sideboard s;
    s.door[0]->OnSlideTouch();
    s.room.Seconds(0.3f);
    s.door[1]->OnSlideTouch();
    s.room.Seconds(0.3f);
    // The left door has already moved to 0.65, so the right door ends where its target stood at
    // the start and not where the target is now.
    EXPECT_FLOAT_EQ(s.X(1), -0.65f);
    // The doors have changed places: the left one covers the right shelf and the right one covers
    // the left shelf.
    EXPECT_EQ(s.Shown(), (std::vector<bool>{false, false}));
    s.door[0]->OnSlideTouch();  // the left door goes home: the right one's shelf shows
    s.room.Seconds(0.3f);
    EXPECT_EQ(s.Shown(), (std::vector<bool>{false, true}));
}

// The travelling cabinet with one switch each way.
struct Lift {
    PlacementRoom room;
    LongCabControl* cab = nullptr;
    LongCabSwitch* up = nullptr;
    LongCabSwitch* down = nullptr;

    explicit Lift(float y) {
        engine::Node* node = room.world.CreateNode("lift");
        node->SetWorldPosition({0, y, 50});
        cab = node->AddComponent<LongCabControl>();
        for (bool goesUp : {true, false}) {
            engine::Node* sw = room.world.CreateNode(goesUp ? "up" : "down");
            auto* control = sw->AddComponent<LongCabSwitch>();
            // The picture of the raised switch, which is hidden while the switch is pressed.
            control->SwitchBtn = room.world.CreateNode("raised", sw);
            control->LongCab = cab;
            control->Up = goesUp;
            (goesUp ? up : down) = control;
        }
        room.Frame();
    }
    float Y() const { return cab->GetNode().WorldPosition().y; }
};

TEST(LongCabSwitch, TheCabinetTravelsOnlyWhileASwitchIsHeldDown) {
    Lift lift(5.0f);
    lift.room.Seconds(1.0f);
    EXPECT_FLOAT_EQ(lift.Y(), 5.0f) << "a raised switch leaves the cabinet where it is";
    lift.up->Press();
    EXPECT_FALSE(lift.up->SwitchBtn->ActiveSelf());
    // The cabinet moves about one unit a second. The tolerance of 0.02 is a little more than one
    // frame's travel, 1/60 of a unit.
    lift.room.Seconds(1.0f);
    EXPECT_NEAR(lift.Y(), 6.0f, 0.02f);
    lift.up->DePress();
    EXPECT_TRUE(lift.up->SwitchBtn->ActiveSelf());
    lift.room.Seconds(1.0f);
    EXPECT_NEAR(lift.Y(), 6.0f, 0.02f);
    lift.down->Press();
    lift.room.Seconds(0.5f);
    EXPECT_NEAR(lift.Y(), 5.5f, 0.02f);
}

TEST(LongCabControl, NeverTravelsPastItsLowestOrHighestPlace) {
    struct Case {
        float start;
        bool up;
        float end;
    };
    for (const Case& c :
         {Case{9.0f, true, LongCabControl::HighestY}, Case{4.0f, false, LongCabControl::LowestY},
          Case{9.38f, true, LongCabControl::HighestY},
          Case{3.62f, false, LongCabControl::LowestY}}) {
        SCOPED_TRACE(c.start);
        // Each case builds its own lift, because the switch pressed in a case is never let go.
        Lift lift(c.start);
        (c.up ? lift.up : lift.down)->Press();
        // One second is about one unit of travel, enough to reach the limit from each start. The
        // comparison that follows is exact, so the last step has to end on the limit and not
        // beyond it.
        lift.room.Seconds(1.0f);
        EXPECT_FLOAT_EQ(lift.Y(), c.end);
    }
}

}  // namespace
}  // namespace game
