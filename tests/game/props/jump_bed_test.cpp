// The trampoline: what is put on it bounces from its resting height, the trampoline showing its
// stretched picture for 0.3 s after the latest bounce; taken off, it is let go.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/placement_room.h"
#include "game/props/rides/jump_bed_control.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

const char* const Resting = "art/rides/trampoline.svg";
const char* const Stretched = "art/rides/trampoline_jumped.svg";

TEST(JumpBed, APropBouncesFromItsMiddleAndThePictureStretchesAfterEachBounce) {
    PlacementRoom room;
    PropSpec spec{"trampoline", {0, 0}, {3, 0.6f}, {{{0, 0.3f}, {3, 0.3f}}}};
    spec.Selectable = false;
    spec.Sprite = true;
    spec.Build = [](engine::Node& root) {
        root.GetComponent<engine::SpriteRenderer>()->Sprite = Resting;
        root.AddComponent<JumpBedControl>()->Jumped_Sprite = Stretched;
    };
    Prop trampoline = room.Add(spec);
    Prop ball = room.Add(PropSpec{"ball", {6, 0}, {0.6f, 0.6f}, {}});
    room.Frame();
    EXPECT_TRUE(UpdateMovement(*trampoline.Base()));
    auto* jump = trampoline.Node->GetComponent<JumpBedControl>();

    room.Grab(ball, ball.FootPosition());
    room.DragTo(ball, {0.2f, 2});
    room.Release(ball);
    room.Frame();
    ASSERT_EQ(ball.On(), trampoline.Base());
    ASSERT_EQ(jump->Dict.size(), 1u);
    const JumpBedControl::BedStruture& bouncer = jump->Dict.front().second;
    EXPECT_NEAR(bouncer.BounceBase, 0.6f + 0.3f, 1e-3f);  // the mat, plus half the ball

    // Up to 10 units a second against gravity: back down within about 2 s, and it bounces.
    float highest = ball.Node->WorldPosition().y;
    bool stretched = false;
    for (int i = 0; i < 150 && !stretched; ++i) {
        room.Frame();
        highest = std::max(highest, ball.Node->WorldPosition().y);
        stretched = trampoline.Sprite->Sprite == Stretched;
    }
    EXPECT_TRUE(stretched);
    EXPECT_GT(highest, bouncer.BounceBase + 5 * 5 / (2 * 9.8f) - 0.2f);
    EXPECT_GE(bouncer.Velocity, JumpBedControl::BounceForceMin - 0.2f);
    room.Seconds(0.2f);
    EXPECT_EQ(trampoline.Sprite->Sprite, Stretched);
    room.Seconds(0.15f);
    EXPECT_EQ(trampoline.Sprite->Sprite, Resting);

    room.Grab(ball, ball.FootPosition());
    room.Frame();
    EXPECT_TRUE(jump->Dict.empty());
}

}  // namespace
}  // namespace game
