// The dwarfs' kitchen corner played through the real game: the larder's doors swing open and
// shut with their sounds, the sideboard's doors slide, the pantry lift rides while its switch is
// held, and what was put in the larder is still there when the game starts again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// ObjectIDs from tools/scenes/kitchen_corner.py and build_scenes.py.
constexpr int kLarder = 2401, kLarderBottomShelf = 240101, kLift = 2403, kSausage = 2215;
constexpr double kLarderX = -31.3, kLarderMiddle = 5.22, kShelfLine = 5.22 - 1.74;
constexpr double kLeftDoorX = -28.55, kDoorY = 4.3;
constexpr double kKitchenCamera = -29.6, kLiftCamera = 12.4, kLiftRest = 3.62;
// Door creak, door shut, sliding door.
const char* const kOpenSound = "12";
const char* const kCloseSound = "14";
const char* const kSlideSound = "1";

const std::string kSettle = "frames 40\n";

std::string Tap(double x, double y) {
    return "down 0 " + W(x) + " " + W(y) + "\nframes 2\nup 0\nframes 3\n";
}

std::string Carry(double fromX, double fromY, double toX, double toY) {
    return "down 0 " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove 0 " + W(toX) + " " + W(toY) +
           " 20\nframes 10\nup 0\nframes 60\n";
}

// How many times `clip` was played.
long Played(const nlohmann::json& state, const char* clip) {
    const auto& sounds = state["sounds"];
    return std::count(sounds.begin(), sounds.end(), clip);
}

// Inside colour of the sideboard: dark brown, not the doors' green.
bool Green(SDL_Color c) {
    return c.g > c.r + 25 && c.g > c.b + 25;
}

TEST(KitchenOpeners, LarderSideboardAndLiftMoveWithTheirSoundsAndTheLarderKeepsWhatItHolds) {
    const std::string dir = FreshDir("kitchen-openers");
    const std::string script = kSettle + ScrollTo(0, kKitchenCamera) + "shot " + dir +
                               "/closed.png\n" + Tap(kLarderX, kLarderMiddle) + "frames 40\n" +
                               Carry(-33.2, 7.44, kLarderX, kShelfLine + 0.4) + "shot " + dir +
                               "/stocked.png\n" + Tap(kLeftDoorX, kDoorY) + "frames 30\nshot " +
                               dir + "/slid.png\n" + Tap(kLarderX, kLarderMiddle + 1.6) +
                               "frames 40\nstate " + dir + "/kitchen.json\n" +
                               ScrollTo(kKitchenCamera, kLiftCamera) + "down 0 " + W(13.8) + " " +
                               W(5.6) + "\nframes 60\nup 0\nframes 30\n";
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json kitchen = ReadJson(dir + "/kitchen.json");

    // The larder: opened with a creak, stocked, closed with a shut; its lowest shelf holds the
    // sausage, hidden with the closed larder.
    EXPECT_EQ(Played(kitchen, kOpenSound), 1) << kitchen["sounds"].dump();
    EXPECT_GE(Played(kitchen, kCloseSound), 1) << kitchen["sounds"].dump();
    EXPECT_EQ(Played(kitchen, kSlideSound), 1) << kitchen["sounds"].dump();
    const auto sausage = ObjectIn(kitchen, kSausage);
    EXPECT_EQ(sausage["parent_object"], kLarder) << sausage.dump();
    EXPECT_EQ(sausage["parent_base"], kLarderBottomShelf) << sausage.dump();
    EXPECT_FALSE(sausage["active"].get<bool>());
    // The left sliding door went over the right one: the compartment behind it shows.
    EXPECT_TRUE(Green(ColourAt(dir + "/closed.png", kKitchenCamera, kLeftDoorX, kDoorY)));
    EXPECT_FALSE(Green(ColourAt(dir + "/slid.png", kKitchenCamera, kLeftDoorX, kDoorY)));

    // The lift rose while the switch was held (one unit a second, from the touch on), and not
    // after it was let go.
    const double liftY = ObjectIn(run.State, kLift)["y"].get<double>();
    EXPECT_GT(liftY, kLiftRest + 0.7);
    EXPECT_LE(liftY, kLiftRest + 1.0);

    // Started again, the larder opens onto the sausage where it was left.
    GameRun again = RunGame(
        dir, kSettle + ScrollTo(0, kKitchenCamera) + Tap(kLarderX, kLarderMiddle) + "frames 40\n",
        {"--scene", "2"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    const auto kept = ObjectIn(again.State, kSausage);
    EXPECT_EQ(kept["parent_base"], kLarderBottomShelf) << kept.dump();
    EXPECT_TRUE(kept["active"].get<bool>()) << kept.dump();
    EXPECT_NEAR(kept["y"].get<double>(), sausage["y"].get<double>(), 1e-3);
}

}  // namespace
}  // namespace e2e
