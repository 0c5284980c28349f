// The witch's house played through the real game: the three gems found about the room and put in
// their holders open the round magic door, and a potion held to the witch's mouth changes her.
// The room starts from its starting file (content/startdata/nvwufang, made from
// content/scenes/3.json), so objects are named here by their ObjectIDs from
// tools/scenes/build_scenes.py.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// 1280x720 shows 10.8 units of height: 66.67 pixels per unit; the camera rests at y 5.4.

constexpr int kFloor = 3001, kFloorBase = 300101;
constexpr int kHolders[3] = {3021, 3022, 3023};
constexpr int kHolderBases[3] = {11001, 11101, 11201};
constexpr int kGemDrop = 3241, kGemHeart = 3242, kGemStar = 3243;
constexpr int kWitch = 3301, kBluePotion = 3212;
constexpr double kHolderY[3] = {6.59, 5.59, 4.59};
constexpr double kSocketY[3] = {6.45, 5.45, 4.45};
constexpr double kHolderX = 30.9;
constexpr double kGemHalfHeight = 0.34;  // a gem's middle over its foot

// Every object is put back on its base 0.1 s after entry and hops once when it arrives.
const std::string kSettle = "frames 40\n";

// Presses at `from` until the finger holds what is there, carries it to `to` and lets go; then
// it has time to fall and land.
std::string Carry(double fromX, double fromY, double toX, double toY) {
    return "down 0 " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove 0 " + W(toX) + " " + W(toY) +
           " 20\nframes 10\nup 0\nframes 90\n";
}

std::string Tap(double x, double y) {
    return "down 0 " + W(x) + " " + W(y) + "\nframes 2\nup 0\nframes 3\n";
}

std::string Rgb(SDL_Color c) {
    return "rgb(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

TEST(WitchHouse, TheThreeGemsInTheirHoldersOpenTheMagicDoor) {
    const std::string dir = FreshDir("witch-magic-door");
    // Gems left on the floor (let go at y 1.54 they stand with their middle at 1.88), then taken
    // by the middle again and put in their holders.
    const double dropY = 1.54, floorY = 1.88;
    std::string script = kSettle;
    // The drop from the jar shelf by the cauldron, in three carries along the room.
    script += ScrollTo(0, -19) + Carry(-24.57, 6.88 + kGemHalfHeight, -11.5, dropY);
    script += ScrollTo(-19, -4) + Carry(-11.5, floorY, 3.5, dropY);
    script += ScrollTo(-4, 11) + Carry(3.5, floorY, 16.5, dropY);
    // The heart from inside the cupboard, which a tap opens; the star from the loft.
    script += Tap(13.46, 5.6) + Carry(13.42, 5.09, 17.5, dropY);
    script += Carry(16.2, 8.13 + kGemHalfHeight, 18.5, dropY);
    script += ScrollTo(11, 26) + "state " + dir + "/shut.json\n";
    script +=
        Carry(17.5, floorY, kHolderX, kSocketY[0]) + Carry(16.5, floorY, kHolderX, kSocketY[1]);
    script += "state " + dir + "/two.json\n";
    script += Carry(18.5, floorY, kHolderX, kSocketY[2]);
    // The last carry waited 1.5 s after the gem was let go: the door rises meanwhile.
    script += "shot " + dir + "/rising.png\nstate " + dir + "/rising.json\nframes 480\nshot " +
              dir + "/open.png\nstate " + dir + "/open.json\n";
    GameRun run = RunGame(dir, script, {"--scene", "3"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    const auto shut = ReadJson(dir + "/shut.json");
    for (int gem : {kGemDrop, kGemHeart, kGemStar}) {
        const auto object = ObjectIn(shut, gem);
        EXPECT_EQ(object["parent_object"], kFloor) << object.dump();
        EXPECT_EQ(object["parent_base"], kFloorBase) << object.dump();
    }
    const auto two = ReadJson(dir + "/two.json");
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(ObjectIn(two, kHolders[k])["y"].get<double>(), kHolderY[k], 1e-3)
            << "shut while a holder is empty";

    const auto rising = ReadJson(dir + "/rising.json");
    const int gems[3] = {kGemHeart, kGemDrop, kGemStar};
    for (int k = 0; k < 3; ++k) {
        const auto gem = ObjectIn(rising, gems[k]);
        EXPECT_EQ(gem["parent_object"], kHolders[k]) << gem.dump();
        EXPECT_EQ(gem["parent_base"], kHolderBases[k]) << gem.dump();
        const double risen = ObjectIn(rising, kHolders[k])["y"].get<double>() - kHolderY[k];
        EXPECT_GT(risen, 1.0) << "holder " << k << " rises with the door";
        EXPECT_LT(risen, 2.0) << "holder " << k;
    }
    const auto open = ReadJson(dir + "/open.json");
    for (int holder : kHolders)
        EXPECT_FALSE(ObjectIn(open, holder)["active"].get<bool>()) << "gone once it has risen";
}

TEST(WitchHouse, ABluePotionHeldToTheWitchsMouthTurnsHerBlue) {
    const std::string dir = FreshDir("witch-potion");
    const double camera = -12;
    // A cheek of the witch, who stands at x -10 with her mouth 2.1 over her foot.
    const double cheekX = -10.3, cheekY = 3.65;
    // The potion taken from the shelf by its middle and held with its neck at her mouth.
    const std::string script = kSettle + ScrollTo(0, camera) + "frames 20\nshot " + dir +
                               "/before.png\ndown 0 w:-14.86 w:4.55\nframes 12\nmove 0 " +
                               W(-9.85) + " " + W(3.13) + " 20\nframes 70\nshot " + dir +
                               "/drinking.png\nup 0\nframes 60\nshot " + dir + "/after.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "3"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    const SDL_Color before = ColourAt(dir + "/before.png", camera, cheekX, cheekY);
    const SDL_Color after = ColourAt(dir + "/after.png", camera, cheekX, cheekY);
    EXPECT_GT(before.r, before.b) << "a skin colour at first: " << Rgb(before);
    EXPECT_GT(after.b, after.r + 40) << "blue once she has drunk: " << Rgb(after);
    const auto potion = ObjectIn(run.State, kBluePotion);
    EXPECT_TRUE(potion["active"].get<bool>()) << "a blue potion is not used up";
    EXPECT_NE(potion["parent_object"], nullptr) << "it settled on a base when let go";
    EXPECT_EQ(ObjectIn(run.State, kWitch)["parent_object"], kFloor);
}

// How many pixels of the world box [x0, x1] x [y0, y1] differ between two 1280x720 shots taken
// with the camera at `cameraX`.
int ChangedPixelsIn(const Shot& a, const Shot& b, double cameraX, double x0, double y0, double x1,
                    double y1) {
    if (a.Rgba.empty() || b.Rgba.empty()) return -1;
    int changed = 0;
    for (int py = int((10.8 - y1) * kPixelsPerUnit); py < int((10.8 - y0) * kPixelsPerUnit); ++py) {
        for (int px = int((x0 - cameraX) * kPixelsPerUnit + 640);
             px < int((x1 - cameraX) * kPixelsPerUnit + 640); ++px) {
            changed += !std::equal(a.At(px, py), a.At(px, py) + 3, b.At(px, py));
        }
    }
    return changed;
}

TEST(WitchHouse, TheCatEatsASweetHeldToItAndMeowsWhenTouched) {
    constexpr int kCat = 3232, kSweet = 3511;
    constexpr double kSweetX = -2.2, kSweetY = 2.42, kCatX = 23.4, kCatMouthY = 3.7;
    const std::string dir = FreshDir("witch-cat-eats");
    // The sweet from the table carried along the room (it scrolls at the right edge) to the cat.
    const std::string script = kSettle + "down 0 " + W(kSweetX) + " " + W(kSweetY) +
                               "\nframes 12\nmove 0 1279 300 10\nframes 225\nmove 0 " + W(kCatX) +
                               " " + W(kCatMouthY) + " 20\nframes 10\nstate " + dir +
                               "/held.json\nup 0\nframes 12\nshot " + dir + "/eating.png\nstate " +
                               dir + "/eaten.json\n" + Tap(kCatX, 3.3);
    GameRun run = RunGame(dir, script, {"--scene", "3"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    ASSERT_NE(FindObject(ReadJson(dir + "/held.json"), kSweet), nullptr);
    EXPECT_EQ(FindObject(ReadJson(dir + "/eaten.json"), kSweet), nullptr) << "eaten";
    EXPECT_NE(FindObject(run.State, kCat), nullptr);
    const auto& sounds = run.State["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "27"), sounds.end()) << sounds.dump();
}

TEST(WitchHouse, TheCatAtRestBreathesAndSwingsItsTailAwakeOrAsleepUnlessRoomsKeepStill) {
    const double camera = 22;
    // The cat sits in its basket at x 23.4 (its middle 3.52 up), its tail to its right.
    const double x0 = 22.9, y0 = 2.7, x1 = 24.3, y1 = 4.3;
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still ? "rooms keep still" : "rooms move");
        const std::string dir = FreshDir(std::string("witch-cat-") + (still ? "still" : "moving"));
        if (still) StillRooms(dir);
        auto shot = [&](const char* name) { return "shot " + dir + "/" + name + ".png\n"; };
        // Awake, two moments most of a breath apart; a tap sends it to sleep; two moments again.
        const std::string script = kSettle + ScrollTo(0, camera) + "frames 20\n" + shot("awake1") +
                                   "frames 75\n" + shot("awake2") +
                                   "down 3 w:23.4 w:3.7\nframes 2\nup 3\n" + "frames 60\n" +
                                   shot("asleep1") + "frames 100\n" + shot("asleep2");
        GameRun run = RunGame(dir, script, {"--scene", "3"});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        EXPECT_EQ(ObjectIn(run.State, 3232)["sprite"], "art/props/witchhouse/cat_sleeping.svg");
        for (const char* look : {"awake", "asleep"}) {
            SCOPED_TRACE(look);
            const int changed =
                ChangedPixelsIn(Shot(dir + "/" + look + "1.png"), Shot(dir + "/" + look + "2.png"),
                                camera, x0, y0, x1, y1);
            if (still)
                EXPECT_EQ(changed, 0);
            else
                EXPECT_GT(changed, 40);
        }
    }
}

}  // namespace
}  // namespace e2e
