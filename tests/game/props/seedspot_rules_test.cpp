// The seed spots' rules that need no room: when the watering can's spout waters a spot, and the
// garden beds file's text.
#include <gtest/gtest.h>

#include "game/props/garden/garden_beds.h"
#include "game/props/garden/seedspot_control.h"

namespace game {
namespace {

// Checks two rules without building a room. A table of spout positions is judged against one fixed
// spot, and a map of spot states is written to text, read back and compared. Damaged texts must
// then make the read fail and leave the caller's map as it was.
TEST(SeedspotRules, TheSpoutWatersOnlyFromAboveAndToTheRightWithinTheCone) {
    const glm::vec3 spot(10, 2, 0);
    struct Case {
        const char* What;
        glm::vec3 Spout;
        bool Waters;
    } cases[] = {
        {"just right of straight above", {10.3f, 3.5f, 0}, true},
        {"from the left", {9.7f, 3.5f, 0}, false},
        {"straight above (not to the right)", {10, 3.5f, 0}, false},
        {"from below", {10.3f, 1.5f, 0}, false},
        {"more than 30 degrees off", {11.0f, 3.0f, 0}, false},
        {"3 units away or more", {10.5f, 5.0f, 0}, false},
        {"at the spot itself", {10, 2, 0}, false},
    };
    // Each refused row aims at one limit. The spout at (11, 3) is 1 right and 1 up, so 45 degrees
    // off; the one at (10.5, 5) leans under 10 degrees but is about 3.04 away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(SeedspotControl::SpoutWaters(spot, c.Spout), c.Waters);
    }
}

TEST(SeedspotRules, TheGardenBedsTextKeepsEverySpotAndRefusesDamage) {
    const std::map<int32_t, GrowthState> spots{{1129, {true, 2, 0}}, {1130, {true, 1, 1910}}};
    std::map<int32_t, GrowthState> read;
    ASSERT_TRUE(GardenBeds::Read(GardenBeds::Write(spots), read));
    EXPECT_EQ(read, spots);
    for (const char* damaged : {"", "[]", "{\"spots\": []}", "{\"spots\": {\"x\": {}}}",
                                "{\"spots\": {\"1\": {\"Covered\": 1, \"Stage\": 0, "
                                "\"PlantObjectID\": 0}}}"}) {
        SCOPED_TRACE(damaged);
        // Starts out filled, so a read that cleared or partly overwrote the map before failing
        // would show.
        std::map<int32_t, GrowthState> kept = spots;
        EXPECT_FALSE(GardenBeds::Read(damaged, kept));
        EXPECT_EQ(kept, spots) << "nothing half-read";
    }
}

}  // namespace
}  // namespace game
