// The dwarfs' table bell played through the real game: each tap serves a plate of food that
// lands on the table with its food on it, each object the room's own, kept in the room's file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

constexpr int kPlate = 19;                  // the plate's template
const std::set<int> kFoods = {26, 30, 31};  // cake, cheese, sausage
constexpr double kBellX = -4.54, kBellY = 4.5;

TEST(PlateBell, ThreeTapsServeThreePlatesEachWithItsFoodOnIt) {
    const std::string dir = FreshDir("plate-bell");
    std::string script = "frames 40\nstate " + dir + "/before.json\n";
    for (int i = 0; i < 3; ++i)
        script += "down 2 " + W(kBellX) + " " + W(kBellY) + "\nframes 3\nup 2\nframes 90\n";
    GameRun run = RunGame(dir, script + "frames 200\n", {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json start = ReadJson(dir + "/before.json");
    std::set<int> before;
    for (const auto& object : start["objects"]) before.insert(object["ObjectID"].get<int>());

    // The served objects: new ObjectIDs, each food on a new plate.
    std::map<int, nlohmann::json> plates, foods;
    for (const auto& object : run.State["objects"]) {
        const int id = object["ObjectID"].get<int>();
        if (before.contains(id)) continue;
        ASSERT_NE(id, 0) << object.dump();
        const int prefab = object["PrefabID"].get<int>();
        if (prefab == kPlate)
            plates[id] = object;
        else if (kFoods.contains(prefab))
            foods[id] = object;
        else
            ADD_FAILURE() << "unexpected " << object.dump();
    }
    ASSERT_EQ(plates.size(), 3u);
    ASSERT_EQ(foods.size(), 3u);
    for (const auto& [id, food] : foods) {
        SCOPED_TRACE(food.dump());
        EXPECT_TRUE(plates.contains(food["parent_object"].get<int>())) << "on a served plate";
    }
    for (const auto& [id, plate] : plates) {
        SCOPED_TRACE(plate.dump());
        EXPECT_FALSE(plate["parent_object"].is_null()) << "landed on something";
        EXPECT_LT(plate["y"].get<double>(), 4.0) << "down on the table";
    }
    EXPECT_EQ(std::count(run.State["sounds"].begin(), run.State["sounds"].end(), "55"), 3);

    // Kept in the dwarfs' room file.
    std::string dump;
    ASSERT_EQ(RunProgram({TALETOWN_AUTHOR_EXE, "save", "dump", run.DataDir() + "/airenfang"}, dump),
              0)
        << dump;
    const nlohmann::json file = nlohmann::json::parse(dump, nullptr, false);
    ASSERT_TRUE(file.is_object()) << dump;
    std::set<int> saved;
    for (const auto& record : file["typed"]["records"]) saved.insert(record["ObjectID"].get<int>());
    for (const auto* served : {&plates, &foods})
        for (const auto& [id, object] : *served) EXPECT_TRUE(saved.contains(id)) << id;
}

}  // namespace
}  // namespace e2e
