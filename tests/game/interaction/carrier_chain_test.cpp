// The walk up the chain of carriers: nearest first, stopped on request, and never endless, even
// over a loop that only a damaged record could make.
#include "game/interaction/carrier_chain.h"

#include <gtest/gtest.h>

#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;

struct Stack {
    PlacementRoom room;
    Prop table = room.Add({"table", {0, 0}, {4, 1}, {{{0, 0.5f}, {4, 0.2f}}}});
    Prop plate = room.Add({"plate", {0, 1}, {1, 0.2f}, {{{0, 0.1f}, {1, 0.1f}}}});
    Prop cup = room.Add({"cup", {0, 1.2f}, {0.4f, 0.5f}});
    Stack() {
        room.Frame();
        plate.Find->CurrentAttachment = table.Base();
        cup.Find->CurrentAttachment = plate.Base();
    }
    std::vector<std::string> Walk(const Prop& from, int stopAfter = -1) {
        std::vector<std::string> seen;
        ForEachCarrier(*from.Object, [&](const CarrierLink& link) {
            seen.push_back(link.Carrier->GetNode().Name);
            EXPECT_EQ(link.Base->MavuObject.Get(), link.Carrier);
            return int(seen.size()) != stopAfter;
        });
        return seen;
    }
};

TEST(CarrierChain, ClimbsNearestFirstAndStopsWhenAsked) {
    Stack s;
    EXPECT_EQ(s.Walk(s.cup), (std::vector<std::string>{"plate", "table"}));
    EXPECT_EQ(s.Walk(s.cup, 1), (std::vector<std::string>{"plate"}));
    EXPECT_TRUE(s.Walk(s.table).empty());
    EXPECT_EQ(CarrierOf(*s.table.Object).Base, nullptr);
    EXPECT_EQ(CarrierOf(*s.cup.Object).Base, s.plate.Base());
}

TEST(CarrierChain, ALoopOfCarriersEndsAtTheDepthGuard) {
    Stack s;
    s.table.Find->CurrentAttachment = s.plate.Base();  // the table on the plate on the table
    EXPECT_EQ(s.Walk(s.cup).size(), size_t(MaxCarrierDepth));
}

}  // namespace
}  // namespace game
