// The flying broom: let go away from its home it floats at the height it was let go (within
// limits) and offers its seat; let go near its home it lands like any prop; a rider restored
// onto its seat keeps it floating; picked up empty it is an ordinary broom again.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/interaction/placement_room.h"
#include "game/props/rides/broom_control.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

const char* const Resting = "art/rides/flying_broom.svg";
const char* const Flying = "art/rides/flying_broom_float.svg";

class BroomTest : public ::testing::Test {
protected:
    BroomTest() {
        floor = room.Floor(1);
        PropSpec spec{"broom", {0, 0.6f}, {3, 0.4f}, {{{-0.2f, 0.2f}, {0.9f, 0.3f}}}};
        spec.Sprite = true;
        spec.Build = [](engine::Node& root) {
            root.GetComponent<engine::SpriteRenderer>()->Sprite = Resting;
            auto* broom = root.AddComponent<BroomControl>();
            broom->FloatBroom = Flying;
            broom->NormalBroom = Resting;
        };
        broom = room.Add(spec);
        room.Frame();
    }

    BroomControl& Broom() { return *broom.Node->GetComponent<BroomControl>(); }
    bool SeatShown() { return broom.Base()->GetNode().ActiveSelf(); }

    // Picks the broom up by its middle, carries it `by` and lets go (a quick drag).
    void LetGoAt(glm::vec2 to) {
        room.Grab(broom, broom.Position());
        room.DragTo(broom, to, 4);
        room.Release(broom);
        room.Frames(2);
    }

    PlacementRoom room;
    Prop floor;
    Prop broom;
};

TEST_F(BroomTest, LetGoNearHomeItLandsLetGoAwayItFloatsAtAHeightWithinLimits) {
    room.Seconds(1.1f);
    EXPECT_FALSE(SeatShown()) << "a resting broom has no seat";
    struct Case {
        const char* Name;
        glm::vec2 To;
        bool Floats;
        float HoverY;  // 0: where it was let go
    };
    for (const Case& c : {Case{"near home", {1, 1.3f}, false, 0}, Case{"away", {6, 4}, true, 0},
                          Case{"too high", {-6, 12.5f}, true, 10}}) {
        SCOPED_TRACE(c.Name);
        LetGoAt(c.To);
        const float letGo = std::min(broom.Position().y, 10.0f);
        EXPECT_EQ(Broom().Floating(), c.Floats);
        EXPECT_EQ(SeatShown(), c.Floats);
        EXPECT_EQ(broom.Sprite->Sprite, c.Floats ? Flying : Resting);
        if (c.Floats) {
            EXPECT_EQ(broom.On(), nullptr) << "it hangs in the air";
            room.Seconds(1);
            EXPECT_NEAR(broom.Position().y, c.HoverY ? c.HoverY : letGo, 1e-3f);
        } else {
            EXPECT_EQ(broom.On(), floor.Base()) << "it lands like any prop";
        }
        LetGoAt({0, 1});  // home again
    }
}

TEST_F(BroomTest, ARiderOnTheSeatAtTheStartKeepsItFloatingAndPickingItUpEmptyLandsIt) {
    Prop rider = room.Add(PropSpec{"rider", {5, 1}, {0.5f, 0.8f}, {}});
    room.Frame();
    // Within the first second the seat is still there: as when a rider is restored onto it.
    room.Grab(rider, rider.FootPosition());
    room.DragTo(rider, {-0.2f, 1.4f}, 4);
    room.Release(rider);
    room.Frame();
    ASSERT_EQ(rider.On(), broom.Base());
    room.Seconds(1);
    EXPECT_TRUE(Broom().Floating());
    EXPECT_TRUE(SeatShown());
    EXPECT_EQ(rider.On(), broom.Base());

    // Carried with its rider, it hovers where it is let go.
    LetGoAt({4, 5});
    const float letGo = broom.Position().y;
    room.Seconds(0.5f);
    EXPECT_EQ(rider.On(), broom.Base());
    EXPECT_GT(letGo, 4.5f);
    EXPECT_NEAR(broom.Position().y, letGo, 1e-3f);

    room.Carry(rider, {8, 1.5f});
    ASSERT_EQ(rider.On(), floor.Base());
    room.Grab(broom, broom.Position());
    EXPECT_FALSE(Broom().Floating()) << "picked up empty, it is a broom again";
    EXPECT_FALSE(SeatShown());
}

}  // namespace
}  // namespace game
