// Cooking played through the real game: the carrots in the pot over the dwarfs' fire roast two
// seconds after the room opens, a sausage put into the pot roasts two seconds later, and the full
// pot bubbles over the fire.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// From tools/scenes/build_scenes.py.
constexpr int kPot = 2212, kCarrots = 2213, kSausage = 2215;
constexpr double kCamera = -29.6, kSausageX = -33.2, kSausageY = 7.44, kPotX = -35.3, kPotY = 5.6;

std::string Sprite(const nlohmann::json& state, int id) {
    return ObjectIn(state, id)["sprite"].get<std::string>();
}

TEST(KitchenCooking, FoodInThePotOverTheFireRoastsAfterTwoSeconds) {
    const std::string dir = FreshDir("kitchen-cooking");
    const std::string script = "frames 40\n" + ScrollTo(0, kCamera) + "down 0 " + W(kSausageX) +
                               " " + W(kSausageY) + "\nframes 12\nmove 0 " + W(kPotX) + " " +
                               W(kPotY) + " 20\nframes 10\nup 0\nframes 20\nstate " + dir +
                               "/in_pot.json\nframes 120\nshot " + dir + "/cooked.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json inPot = ReadJson(dir + "/in_pot.json");
    EXPECT_EQ(Sprite(inPot, kCarrots), "art/props/kitchen/carrots_cooked.svg");
    EXPECT_EQ(ObjectIn(inPot, kSausage)["parent_object"], kPot);
    EXPECT_EQ(Sprite(inPot, kSausage), "art/props/dwarfhouse/sausage.svg") << "not yet";
    EXPECT_EQ(Sprite(run.State, kSausage), "art/props/kitchen/sausage_cooked.svg");
    // The full pot over the fire stews: its bubbling is heard from the room's start.
    const auto& sounds = inPot["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "31"), sounds.end()) << sounds.dump();
}

}  // namespace
}  // namespace e2e
