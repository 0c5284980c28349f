// The title and the navigation bar played through the real game and looked at: the opening
// builds the picture up and brings the word in, the aeroplane crosses the sky, and the bar
// unrolls. Screen 1280x720: 66.67 pixels per skeleton unit, the skeleton's origin at the
// middle; the logo gives way to the title at frame 180.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>
#include <vector>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// Pixels of the band [x0, x1) × [y0, y1) that hold `test`.
int Count(const Shot& shot, int x0, int y0, int x1, int y1,
          const std::function<bool(const Uint8*)>& test) {
    int n = 0;
    for (int y = y0; y < y1 && y < shot.H; ++y)
        for (int x = x0; x < x1 && x < shot.W; ++x) n += test(shot.At(x, y));
    return n;
}

// Pixels of the band that differ clearly between two shots.
int Changed(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1 && y < a.H && y < b.H; ++y) {
        for (int x = x0; x < x1 && x < a.W && x < b.W; ++x) {
            const Uint8 *p = a.At(x, y), *q = b.At(x, y);
            n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
        }
    }
    return n;
}

bool Red(const Uint8* p) {
    return p[0] > 170 && p[1] < 100 && p[2] < 100;
}

// The mean column of the red pixels in the sky band the aeroplane crosses, or -1 without any.
double RedColumn(const Shot& shot) {
    double sum = 0;
    int n = 0;
    for (int y = 210; y < 290; ++y) {
        for (int x = 0; x < shot.W; ++x) {
            if (!Red(shot.At(x, y))) continue;
            sum += x;
            ++n;
        }
    }
    return n > 50 ? sum / n : -1;
}

TEST(Title, TheOpeningBuildsThePictureAndTheWordAndTheAeroplaneCrossesTheSky) {
    const std::string dir = FreshDir("title-opening");
    // 0.03 s, 0.5 s, 2.2 s and 5.2 s after the title shows.
    GameRun run = RunGame(dir, "frames 182\nshot " + dir + "/open0.png\nframes 28\nshot " + dir +
                                   "/open1.png\nframes 102\nshot " + dir +
                                   "/idle0.png\nframes 180\nshot " + dir + "/idle1.png\n");
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    ASSERT_NE(run.Output.find("title shown"), std::string::npos) << run.Output;
    const Shot open0(dir + "/open0.png"), open1(dir + "/open1.png"), idle0(dir + "/idle0.png"),
        idle1(dir + "/idle1.png");
    ASSERT_EQ(open0.W, 1280);
    // The word's band: empty sky at first, the letters once the opening has played.
    const auto coloured = [](const Uint8* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 120;
    };
    EXPECT_LT(Count(open0, 240, 20, 1040, 190, coloured), 2000);
    EXPECT_GT(Count(idle0, 240, 20, 1040, 190, coloured), 12000);
    // The village rises and the folk jump up during the opening.
    EXPECT_GT(Changed(open0, open1, 0, 250, 1280, 720), 50000);
    // The aeroplane: off screen as the title shows, then flying from left to right.
    EXPECT_LT(RedColumn(open0), 0);
    const double left = RedColumn(idle0), right = RedColumn(idle1);
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 400);
    EXPECT_GT(right, left + 300);
}

TEST(Title, TheBarUnrollsOverTheStreetWhenItOpens) {
    const std::string dir = FreshDir("title-navi");
    // Into the street, where the bar opens; P opens it once more while it is looked at.
    GameRun run = RunGame(dir,
                          "frames 200\ndown 0 640 227\nframes 3\nup 0\nframes 420\nshot " + dir +
                              "/open.png\nkey P\nframes 5\nshot " + dir +
                              "/unrolling.png\nframes 60\nshot " + dir + "/again.png\n",
                          {"--debug-keys"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    ASSERT_NE(run.Output.find("navigation bar opened"), std::string::npos) << run.Output;
    EXPECT_EQ(run.State["scene"], 1);
    const Shot open(dir + "/open.png"), unrolling(dir + "/unrolling.png"),
        again(dir + "/again.png");
    // The bar's band, top of the screen, 1100 canvas units wide: the outer parts are bare
    // street while the board unrolls, and the bar comes back exactly as it was.
    EXPECT_GT(Changed(open, unrolling, 290, 20, 990, 100), 5000);
    EXPECT_GT(Changed(open, unrolling, 290, 20, 420, 100), 1500);
    EXPECT_LT(Changed(open, again, 290, 20, 990, 100), 200);
}

// P is a developer's key: over the title it opens the bar only with --debug-keys, never for a
// child at the keyboard.
TEST(Title, POpensTheBarOnlyWithDebugKeys) {
    for (const bool debugKeys : {false, true}) {
        const std::string dir = FreshDir(debugKeys ? "title-key-debug" : "title-key-child");
        const std::vector<std::string> args =
            debugKeys ? std::vector<std::string>{"--debug-keys"} : std::vector<std::string>{};
        GameRun run = RunGame(dir, "frames 200\nkey P\nframes 50\n", args);
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        EXPECT_EQ(run.Output.find("navigation bar opened") != std::string::npos, debugKeys)
            << run.Output;
    }
}

}  // namespace
}  // namespace e2e
