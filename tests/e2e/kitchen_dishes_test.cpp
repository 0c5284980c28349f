// Combining played through the real game: the sausage let go on the toast in the larder becomes
// one dish, with its fanfare, a fresh ObjectID and a place in the saved room.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// From tools/scenes/kitchen_corner.py and build_scenes.py.
constexpr int kLarder = 2401, kLarderMiddleShelf = 240102, kToast = 2421, kSausage = 2215;
constexpr double kCamera = -29.6, kLarderX = -31.3, kLarderMiddle = 5.5;

// The snapshot's object named `name`, or null.
const nlohmann::json* Named(const nlohmann::json& state, const std::string& name) {
    for (const auto& object : state["objects"]) {
        if (object["name"] == name) return &object;
    }
    return nullptr;
}

TEST(KitchenDishes, ASausageLetGoOnToastBecomesOneDishThatIsSavedWhereItLands) {
    const std::string dir = FreshDir("kitchen-dishes");
    const std::string script = "frames 40\n" + ScrollTo(0, kCamera) + "down 0 " + W(kLarderX) +
                               " " + W(kLarderMiddle) + "\nframes 2\nup 0\nframes 40\n" +
                               "down 0 " + W(-33.2) + " " + W(7.44) + "\nframes 12\nmove 0 " +
                               W(kLarderX) + " " + W(5.1) + " 20\nframes 10\nup 0\nframes 60\n";
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_EQ(FindObject(run.State, kToast), nullptr);
    EXPECT_EQ(FindObject(run.State, kSausage), nullptr);
    const nlohmann::json* dish = Named(run.State, "toast_sausage");
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ((*dish)["parent_object"], kLarder);
    EXPECT_EQ((*dish)["parent_base"], kLarderMiddleShelf);
    const int id = (*dish)["ObjectID"].get<int>();
    int sharing = 0;
    for (const auto& object : run.State["objects"]) sharing += object["ObjectID"] == id;
    EXPECT_EQ(sharing, 1) << "a fresh ObjectID";
    const auto& sounds = run.State["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "32"), sounds.end()) << sounds.dump();

    // Started again, the dish is back on the shelf and the foods it was made of are not.
    GameRun again = RunGame(dir, "frames 40\n", {"--scene", "2"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    const nlohmann::json* kept = FindObject(again.State, id);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ((*kept)["name"], "toast_sausage");
    EXPECT_EQ((*kept)["parent_base"], kLarderMiddleShelf);
    EXPECT_EQ(FindObject(again.State, kSausage), nullptr);
}

}  // namespace
}  // namespace e2e
