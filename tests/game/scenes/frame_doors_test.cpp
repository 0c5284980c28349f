// Exits and the magic door, on fixed 1/60 s frames.
#include <gtest/gtest.h>

#include "frame_world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/magic_door.h"
#include "game/scenes/transit_scene_on_touch.h"

namespace game {
namespace {

using testing::FrameWorld;

TEST(TransitSceneOnTouch, ATapLeavesTheRoomSavingItButNotDuringAChange) {
    FrameWorld frame;
    frame.EnterLongScene();
    engine::Node* exit = frame.world.CreateNode("exit");
    TouchControl* touch;
    {
        // SceneIndex is set before the scope closes and before the first frame runs, so the
        // component never runs a frame without its destination.
        engine::World::BuildScope scope(frame.world, exit);
        exit->AddComponent<MavuObject>();
        touch = exit->AddComponent<TouchControl>();
        exit->AddComponent<TransitSceneOnTouch>()->SceneIndex = 3;
    }
    frame.Frame();
    // The flag alone stands for a change in progress, with no load behind it. The first tap must
    // then neither save nor start anything, and the same tap after the flag is cleared must go
    // through.
    frame.loading->Loading = true;
    touch->OnClick({0, 0, 50});
    frame.loading->Loading = false;
    EXPECT_TRUE(frame.saved.empty());
    touch->OnClick({0, 0, 50});
    // The room saved is 1, the one being left, not the destination 3.
    EXPECT_EQ(frame.saved, std::vector<int>{1});
    frame.Until([&] { return !frame.loading->Loading; });
    EXPECT_EQ(frame.loading->CurrentScene, 3);
}

// A door with two bases, each on a holder object, and props to fill them.
struct Door {
    FrameWorld frame;
    MagicDoor* door = nullptr;
    std::vector<BaseControl*> bases;
    std::vector<engine::Node*> holders;
    engine::Node* behind = nullptr;

    Door() {
        for (int i = 0; i < 2; ++i) {
            engine::Node* holder = frame.world.CreateNode("holder");
            engine::World::BuildScope scope(frame.world, holder);
            holder->AddComponent<MavuObject>();
            bases.push_back(frame.world.CreateNode("Base", holder)->AddComponent<BaseControl>());
            holders.push_back(holder);
        }
        behind = frame.world.CreateNode("behind");
        engine::Node* node = frame.world.CreateNode("door");
        engine::World::BuildScope scope(frame.world, node);
        door = node->AddComponent<MagicDoor>();
        // The door refers to the bases by handle, so they have to exist before it is built.
        for (BaseControl* base : bases) door->baseControls.emplace_back(base);
        door->BaseBehind = behind;
    }
    // Puts a prop on base `i`.
    void Fill(int i) {
        engine::Node* prop = frame.world.CreateNode("prop");
        engine::World::BuildScope scope(frame.world, prop);
        prop->AddComponent<MavuObject>();
        auto* find = frame.world.CreateNode("Bottom", prop)->AddComponent<FindControl>();
        // The attachment is written straight into the base's list, with no touch or placement
        // involved; a list that isn't empty is what the door takes as a filled base.
        bases[size_t(i)]->Attachments.emplace_back(engine::Handle<FindControl>(find), AttachData{});
    }
};

TEST(MagicDoor, StaysShutUntilEveryBaseHoldsSomethingAndOpensInThatFrame) {
    Door d;
    d.Fill(0);
    d.frame.Frames(3);
    EXPECT_FALSE(d.door->Opened);
    // With the 3 frames above this comes to 2.15 s, just past the 2 s mark at which a shut door
    // hides what stands behind it.
    d.frame.Seconds(2.1f);
    EXPECT_FALSE(d.behind->ActiveSelf()) << "hidden 2 s after start while shut";
    d.Fill(1);
    // One frame is all the door gets: opening and showing what is behind must both happen in the
    // frame that first sees the last base filled.
    d.frame.Frame();
    EXPECT_TRUE(d.door->Opened);
    EXPECT_TRUE(d.behind->ActiveSelf());
}

TEST(MagicDoor, AnOpenedDoorRisesForEightSecondsAndVanishesEvenIfItsBasesAreEmptied) {
    Door d;
    d.Fill(0);
    d.Fill(1);
    d.frame.Frame();
    ASSERT_TRUE(d.door->Opened);
    // Emptying the bases after the opening proves that the opened state is kept and not worked out
    // again from the bases in later frames.
    for (BaseControl* base : d.bases) base->Attachments.clear();
    d.frame.Seconds(4);
    // 4 units in 4 s is one unit per second; the 0.05 allows for three frames, including the one
    // in which the door opened.
    EXPECT_NEAR(d.door->GetNode().WorldPosition().y, 4, 0.05f);
    // The holders rise along with the door, not just the door's own node.
    EXPECT_NEAR(d.holders[1]->WorldPosition().y, 4, 0.05f);
    d.frame.Seconds(4.1f);
    EXPECT_FALSE(d.door->GetNode().ActiveSelf());
    for (engine::Node* holder : d.holders) EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_TRUE(d.behind->ActiveSelf()) << "what stood behind stays";
}

}  // namespace
}  // namespace game
