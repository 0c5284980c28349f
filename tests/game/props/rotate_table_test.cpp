// The turntable: a rider takes the free seat nearest to it and goes round with it, 2 s from point
// to point, hidden while its seat goes from the last point back to the first; taken off, its
// seat is free again.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/placement_room.h"
#include "game/props/rides/rotate_table_control.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

TEST(RotateTable, ARiderGoesRoundWithItsSeatHiddenBehindAndLeavesItFree) {
    PlacementRoom room;
    PropSpec spec{"turntable", {0, 0}, {5, 1}, {{{0, 1}, {5, 1}}}};
    spec.Selectable = false;
    spec.Build = [&room](engine::Node& root) {
        engine::Node* ring = room.world.CreateNode("Ring", &root);
        for (glm::vec2 p :
             {glm::vec2(-2, 1), glm::vec2(0, 0.7f), glm::vec2(2, 1), glm::vec2(0, 1.3f)})
            room.world.CreateNode("point", ring)->SetWorldPosition({p, 50});
        root.AddComponent<RotateTableControl>()->PositionReference = ring;
    };
    Prop table = room.Add(spec);
    Prop rider = room.Add(PropSpec{"rider", {8, 0}, {0.4f, 0.6f}, {}});
    room.Frame();
    auto* turntable = table.Node->GetComponent<RotateTableControl>();
    EXPECT_TRUE(HasRotateTable(*table.Object));
    ASSERT_EQ(turntable->BasePositions.size(), 4u);

    room.Grab(rider, rider.FootPosition());
    room.DragTo(rider, {-1.9f, 1.2f}, 3);
    room.Release(rider);
    room.Frame();
    ASSERT_EQ(rider.On(), table.Base());
    ASSERT_EQ(turntable->AttachedIndex.size(), 1u);
    const int seat = turntable->AttachedIndex.front().second;
    EXPECT_EQ(seat, 0) << "the seat nearest to where it was let go";
    EXPECT_TRUE(turntable->BasePositions[0].Occupied);

    // Seat 0 passes points 1 and 2 and then point 3, the last, at 6 s: hidden (from the frame
    // after) until it is back at point 0.
    bool hidden = false, backAtTheFront = false;
    int framesBehind = 0;
    for (int i = 0; i < 60 * 9; ++i) {
        room.Frame();
        const RotateTableControl::PosRef& s = turntable->BasePositions[0];
        if (s.CurrentIndex == 3) {
            if (++framesBehind > 1) EXPECT_FALSE(rider.Node->ActiveSelf());
            hidden = hidden || !rider.Node->ActiveSelf();
        } else if (s.CurrentIndex == 0 && hidden) {
            backAtTheFront = rider.Node->ActiveSelf();
        }
    }
    EXPECT_GT(framesBehind, 110);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(backAtTheFront);
    EXPECT_NEAR(
        glm::distance(rider.FootPosition(), glm::vec2(turntable->BasePositions[0].CurrentPosition)),
        0, 0.05f);  // a frame behind its seat

    room.Grab(rider, rider.FootPosition());
    room.Frame();
    EXPECT_TRUE(turntable->AttachedIndex.empty());
    EXPECT_FALSE(turntable->BasePositions[0].Occupied);
}

}  // namespace
}  // namespace game
