// Drinks played through the real game: juice poured from its bottle into a glass on the kitchen
// sideboard, the glass carried along the room to a guest and drunk.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// ObjectIDs from tools/scenes/kitchen_corner.py and build_scenes.py.
constexpr int kGlass = 2411, kJuice = 2413, kSideboard = 2402, kSideboardTop = 240203;
constexpr int kSeatedGuest = 2301;
constexpr double kKitchenCamera = -29.6, kGlassX = -28.95, kGlassMiddle = 5.78, kJuiceX = -27.6;
// The seated guest's lips, for a glass held by its middle.
constexpr double kGuestX = -4.75, kLipsHold = 2.5;

std::string Slot(const nlohmann::json& state, const char* slot) {
    return ObjectIn(state, kSeatedGuest)["character"]["slots"].value(slot, "");
}

TEST(KitchenDrinks, JuicePouredIntoAGlassIsDrunkByAGuestWithItsMouthOpen) {
    const std::string dir = FreshDir("kitchen-drinks");
    const std::string script =
        "frames 40\n" + ScrollTo(0, kKitchenCamera) +
        // The juice bottle held over the glass pours once, and is put back beside it.
        "down 0 " + W(kJuiceX) + " " + W(5.9) + "\nframes 12\nmove 0 " + W(kGlassX) + " " + W(5.2) +
        " 20\nframes 50\nmove 0 " + W(kJuiceX) + " " + W(5.9) + " 10\nframes 5\nup 0\nframes 60\n" +
        "shot " + dir + "/filled.png\nstate " + dir + "/filled.json\n" +
        // The glass carried to the right edge, the room scrolling with it, to the guest's lips.
        "down 0 " + W(kGlassX) + " " + W(kGlassMiddle) + "\nframes 12\nmove 0 1279 " + W(4.5) +
        " 10\nframes 225\nmove 0 " + W(kGuestX) + " " + W(kLipsHold) + " 20\nframes 12\nshot " +
        dir + "/drinking.png\nstate " + dir + "/drinking.json\nframes 80\nstate " + dir +
        "/drunk.json\nup 0\nframes 30\n";
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    const nlohmann::json filled = ReadJson(dir + "/filled.json");
    EXPECT_TRUE(Heard(filled, "2")) << filled["sounds"].dump();
    EXPECT_EQ(ObjectIn(filled, kJuice)["parent_object"], kSideboard);
    EXPECT_EQ(ObjectIn(filled, kGlass)["parent_base"], kSideboardTop);
    // The juice shows orange in the glass (its middle, 0.1 above its bottom).
    const SDL_Color juice = ColourAt(dir + "/filled.png", kKitchenCamera, kGlassX, 5.6);
    EXPECT_GT(juice.r, juice.b + 80) << int(juice.r) << "," << int(juice.g) << "," << int(juice.b);

    // At the lips: the mouth is open and the glass's drain sound plays.
    const nlohmann::json drinking = ReadJson(dir + "/drinking.json");
    EXPECT_TRUE(Heard(drinking, "6")) << drinking["sounds"].dump();
    EXPECT_EQ(Slot(drinking, "chidongxi"), "chidongxi");
    // Drunk up: the mouth closes again although the glass is still held there.
    const nlohmann::json drunk = ReadJson(dir + "/drunk.json");
    EXPECT_EQ(Slot(drunk, "chidongxi"), "");
    EXPECT_EQ(ObjectIn(drunk, kGlass)["angle"].get<double>(), 0.0);
}

}  // namespace
}  // namespace e2e
