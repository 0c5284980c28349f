// Which carriers move their riders along: found by the carrier's own modules, by exact class.
#include "game/interaction/placement_companions.h"

#include <gtest/gtest.h>

#include "game/characters/bed_control.h"
#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

TEST(PlacementCompanions, ABedMovesItsRidersATableDoesNotAHandKeepsThemFromHopping) {
    PlacementRoom room;
    // The root sits at y 0 + 1/2 = 0.5 and the base node 0.5 above it, so the bed's top is at y 1,
    // level with the table and the hand.
    PropSpec bedSpec{"bed", {0, 0}, {3, 1}, {{{0, 0.5f}, {3, 0.2f}}}};
    bedSpec.Build = [](engine::Node& root) { root.AddComponent<BedControl>(); };
    const Prop bed = room.Add(bedSpec);
    const Prop table = room.Surface("table", {6, 1}, 2);
    const Prop hand = room.Surface("hand", {-6, 1}, 0.4f);
    // Apart from place and width, only this flag on the base tells the hand from the table.
    hand.Base()->MyBaseAttributes.IsLeftHand = true;
    room.Frame();
    struct Case {
        const char* name;
        const BaseControl& base;
        bool moves, overrides;
    };
    // The hand row keeps the two queries apart: it overrides the move without moving its riders,
    // so one answer cannot serve for both.
    for (const Case& c :
         {Case{"bed", *bed.Base(), true, true}, Case{"table", *table.Base(), false, false},
          Case{"hand", *hand.Base(), false, true}}) {
        EXPECT_EQ(UpdateMovement(c.base), c.moves) << c.name;
        EXPECT_EQ(OverrideMove(c.base), c.overrides) << c.name;
    }
}

}  // namespace
}  // namespace game
