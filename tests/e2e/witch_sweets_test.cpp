// The witch's sweets and potion stand played through the real game: a potion put on the stand
// glows and gets its own picture back when taken off; a sweet let go over the cauldron melts.
#include <gtest/gtest.h>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// From tools/scenes/witch_sweets.py and build_scenes.py.
constexpr int kStand = 3501, kPinkPotion = 3211, kCandy = 3513, kTeal = 3512;
constexpr double kCamera = -13.0, kStandX = -11.4, kPotionX = -15.86, kPotionY = 4.52;
constexpr double kCandyX = -3.62, kCandyY = 3.27, kCauldronX = -20.0, kOverBrewY = 4.7;

std::string Carry(double fromX, double fromY, double toX, double toY) {
    return "down 0 " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove 0 " + W(toX) + " " + W(toY) +
           " 20\nframes 10\nup 0\nframes 60\n";
}

TEST(WitchSweets, APotionGlowsOnTheStandAndASweetMeltsInTheBrew) {
    const std::string dir = FreshDir("witch-sweets");
    const std::string script = "frames 30\n" + ScrollTo(0, kCamera) +
                               Carry(kPotionX, kPotionY, kStandX, 5.2) + "state " + dir +
                               "/shown.json\n" + Carry(kStandX, 4.75, -13.0, 2.0) +
                               Carry(kCandyX, kCandyY, kCauldronX, kOverBrewY);
    GameRun run = RunGame(dir, script, {"--scene", "3"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json shown = ReadJson(dir + "/shown.json");
    const auto onStand = ObjectIn(shown, kPinkPotion);
    EXPECT_EQ(onStand["parent_object"], kStand);
    EXPECT_EQ(onStand["sprite"], "art/witchhouse/sweets/potion_glowing.svg");
    const auto off = ObjectIn(run.State, kPinkPotion);
    EXPECT_NE(off["parent_object"], kStand);
    EXPECT_EQ(off["sprite"], "art/props/witchhouse/potion_pink.svg");
    EXPECT_EQ(FindObject(run.State, kCandy), nullptr) << "melted in the brew";
    EXPECT_NE(FindObject(run.State, kTeal), nullptr);
}

}  // namespace
}  // namespace e2e
