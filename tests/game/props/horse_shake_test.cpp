// The rocking horse rocks from side to side at 10 degrees a second while somebody sits on it,
// and stands upright again one frame after its rider has left.
#include <gtest/gtest.h>

#include <cmath>

#include "game/interaction/placement_room.h"
#include "game/props/rides/horse_shake_control.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

TEST(HorseShake, ItRocksBetweenItsLimitsWhileRiddenAndStandsStillOnceLeft) {
    PlacementRoom room;
    PropSpec spec{"horse", {0, 0}, {3, 1.5f}, {{{0, 0.75f}, {1.2f, 0.3f}}}};
    spec.Selectable = false;
    spec.Build = [](engine::Node& root) { root.AddComponent<HorseShakeControl>(); };
    Prop horse = room.Add(spec);
    Prop rider = room.Add(PropSpec{"rider", {6, 0}, {0.6f, 1}, {}});
    room.Frame();
    room.Frames(30);
    EXPECT_NEAR(horse.Node->WorldEulerZ(), 0, 1e-4f) << "still while nobody rides";

    room.Grab(rider, rider.FootPosition());
    room.DragTo(rider, {0, 2.5f});
    room.Release(rider);
    room.Frame();
    ASSERT_EQ(rider.On(), horse.Base());
    struct Case {
        float Seconds;  // after the previous look
        float Angle;
    };
    // Out to 5 degrees in half a second, over to the other side in one more.
    for (const Case& c : {Case{0.25f, 2.5f}, Case{0.25f, 5}, Case{0.5f, 0}, Case{0.5f, -5}}) {
        room.Seconds(c.Seconds);
        EXPECT_NEAR(horse.Node->WorldEulerZ(), c.Angle, 0.35f) << "after " << c.Seconds;
    }
    EXPECT_EQ(horse.Node->GetComponent<HorseShakeControl>()->Target.Get(), rider.Find);

    // Switched off and on again while ridden (the room left and entered), it rocks on.
    horse.Node->SetActive(false);
    room.Frame();
    horse.Node->SetActive(true);
    const float before = horse.Node->WorldEulerZ();
    room.Seconds(0.2f);
    EXPECT_GT(std::abs(horse.Node->WorldEulerZ() - before), 1);

    room.Grab(rider, rider.FootPosition());
    room.Frames(2);
    EXPECT_NEAR(horse.Node->WorldEulerZ(), 0, 1e-4f);
    EXPECT_EQ(horse.Node->GetComponent<HorseShakeControl>()->Target.Get(), nullptr);
}

}  // namespace
}  // namespace game
