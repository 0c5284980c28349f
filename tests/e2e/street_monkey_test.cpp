// The monkey in the forest tree played through the real game: it comes down with a peach, a
// peach taken is kept with the room like any prop, and the monkey fetches another.
#include <gtest/gtest.h>

#include <set>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// From tools/scenes/street_monkey.py: the middle of the peach in the monkey's hand at rest.
constexpr double kCamera = 120, kHandX = 122.32, kHandY = 8.35;

std::vector<nlohmann::json> Peaches(const nlohmann::json& state) {
    std::vector<nlohmann::json> peaches;
    for (const auto& object : state["objects"]) {
        if (object["name"] == "peach") peaches.push_back(object);
    }
    return peaches;
}

bool InTheHand(const nlohmann::json& peach) {
    return std::abs(peach["x"].get<double>() - kHandX) < 0.05 &&
           std::abs(peach["y"].get<double>() - kHandY) < 0.05 && peach["parent_object"].is_null() &&
           !peach["parent_base"].is_null();
}

TEST(StreetMonkey, ThePeachTakenIsKeptAndTheMonkeyBringsAnotherOnlyOne) {
    const std::string dir = FreshDir("street-monkey");
    const std::string toTheTree = "frames 30\n" + ScrollTo(0, kCamera) + "frames 200\n";
    // The monkey comes down with a peach; it is carried down to the road, and the monkey goes up
    // for another.
    GameRun first = RunGame(dir,
                            toTheTree + "state " + dir + "/offered.json\ndown 0 " + W(kHandX) +
                                " " + W(kHandY + 0.06) + "\nframes 12\nmove 0 " + W(120.5) + " " +
                                W(2.0) + " 20\nframes 10\nup 0\nframes 40\nstate " + dir +
                                "/taken.json\nframes 200\nshot " + dir + "/another.png\n",
                            {"--scene", "1"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    const auto offered = Peaches(ReadJson(dir + "/offered.json"));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(InTheHand(offered[0])) << offered[0].dump();
    const auto taken = Peaches(ReadJson(dir + "/taken.json"));
    ASSERT_EQ(taken.size(), 1u) << "the monkey is still on its way up";
    ASSERT_FALSE(taken[0]["parent_object"].is_null()) << "it lies on the road";
    const int takenId = taken[0]["ObjectID"];
    const auto after = Peaches(first.State);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[0]["ObjectID"], after[1]["ObjectID"]);

    // Started again: the peach on the road is still there, and the monkey holds out one new one.
    GameRun again = RunGame(dir, toTheTree, {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    const auto relaunched = Peaches(again.State);
    ASSERT_EQ(relaunched.size(), 2u);
    std::set<int> ids;
    int inHand = 0;
    for (const auto& peach : relaunched) {
        ids.insert(peach["ObjectID"].get<int>());
        inHand += InTheHand(peach);
    }
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_TRUE(ids.count(takenId));
    EXPECT_EQ(inHand, 1);
}

}  // namespace
}  // namespace e2e
