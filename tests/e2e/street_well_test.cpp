// The street's well and vat played through the real game: a tap on the well draws water into the
// bucket standing at it, and the bucket held over the vat pours it in. Both keep their water
// across launches.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// From tools/scenes/street_well.py.
constexpr int kWell = 1321, kWellRim = 132101, kBucket = 1323;
constexpr double kWellX = 46.8, kVatX = 50.8, kCamera = 48.5;
// Where the bucket is held by, standing on the rim; where it is held over the vat.
constexpr double kBucketGrabY = 4.9, kOverVatY = 3.8;
// A point of the vat's water once a bucket has raised it (above the vat's front).
constexpr double kWaterX = 50.35, kWaterY = 3.92;

bool Blue(SDL_Color c) {
    return c.b > c.r + 40;
}

TEST(StreetWell, TheWellFillsTheBucketAndTheBucketFillsTheVat) {
    const std::string dir = FreshDir("street-well");
    const std::string script =
        "frames 30\n" + ScrollTo(0, kCamera) + "shot " + dir + "/before.png\n" + "down 0 " +
        W(kWellX) + " " + W(4.0) + "\nframes 2\nup 0\nframes 40\nstate " + dir +
        "/drawing.json\nframes 110\n" + "state " + dir + "/drawn.json\n" + "down 0 " + W(kWellX) +
        " " + W(kBucketGrabY) + "\nframes 12\nmove 0 " + W(kVatX) + " " + W(kOverVatY) +
        " 20\nframes 120\nmove 0 " + W(47.5) + " " + W(2.0) +
        " 20\nframes 5\nup 0\nframes 60\nshot " + dir + "/after.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    // Drawing: the winch is heard and the bucket is down the well on the rope.
    const nlohmann::json drawing = ReadJson(dir + "/drawing.json");
    EXPECT_TRUE(Heard(drawing, "70")) << drawing["sounds"].dump();
    EXPECT_FALSE(ObjectIn(drawing, kBucket)["active"].get<bool>());
    const nlohmann::json drawn = ReadJson(dir + "/drawn.json");
    const auto bucket = ObjectIn(drawn, kBucket);
    EXPECT_TRUE(bucket["active"].get<bool>());
    EXPECT_EQ(bucket["parent_object"], kWell);
    EXPECT_EQ(bucket["parent_base"], kWellRim);

    // Poured: the slosh is heard and the vat's water shows above its front.
    EXPECT_TRUE(Heard(run.State, "73")) << run.State["sounds"].dump();
    EXPECT_FALSE(Blue(ColourAt(dir + "/before.png", kCamera, kWaterX, kWaterY)));
    EXPECT_TRUE(Blue(ColourAt(dir + "/after.png", kCamera, kWaterX, kWaterY)));
}

TEST(StreetWell, TheBucketAndTheVatKeepTheirWaterAcrossLaunches) {
    const std::string dir = FreshDir("street-well-relaunch");
    const std::string atTheWell = "frames 30\n" + ScrollTo(0, kCamera);
    // The bucket is drawn up full, and the game closes.
    GameRun drawn = RunGame(dir,
                            atTheWell + "down 0 " + W(kWellX) + " " + W(4.0) +
                                "\nframes 2\nup 0\nframes 150\nshot " + dir + "/full.png\n",
                            {"--scene", "1"});
    ASSERT_EQ(drawn.ExitStatus, 0) << drawn.Output;
    // Started again, the bucket is still full: held over the vat, it pours.
    GameRun poured =
        RunGame(dir,
                atTheWell + "down 0 " + W(kWellX) + " " + W(kBucketGrabY) + "\nframes 12\nmove 0 " +
                    W(kVatX) + " " + W(kOverVatY) + " 20\nframes 120\nmove 0 " + W(47.5) + " " +
                    W(2.0) + " 20\nframes 5\nup 0\nframes 60\n",
                {"--scene", "1"});
    ASSERT_EQ(poured.ExitStatus, 0) << poured.Output;
    EXPECT_TRUE(Heard(poured.State, "73")) << poured.State["sounds"].dump();
    // And again: the vat keeps the water poured in.
    GameRun later = RunGame(dir, atTheWell + "shot " + dir + "/later.png\n", {"--scene", "1"});
    ASSERT_EQ(later.ExitStatus, 0) << later.Output;
    EXPECT_TRUE(Blue(ColourAt(dir + "/later.png", kCamera, kWaterX, kWaterY)));
}

}  // namespace
}  // namespace e2e
