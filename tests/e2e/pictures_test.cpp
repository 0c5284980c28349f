// Pictures follow the view in the real game: the street walked end to end at a tablet's size
// keeps few pictures in memory and shows every stretch as drawn with every picture kept, and a
// jump along the street by the navigation bar shows the place it lands on at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "frame_layout.h"
#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// The 16 x 16 pixel blocks whose mean colour differs by more than a shade between two shots: a
// picture missing or drawn late changes whole blocks, while edges cut a pixel apart do not.
int DifferingBlocks(const Shot& a, const Shot& b) {
    if (a.W != b.W || a.H != b.H || a.Rgba.empty()) return -1;
    int differing = 0;
    for (int by = 0; by + 16 <= a.H; by += 16) {
        for (int bx = 0; bx + 16 <= a.W; bx += 16) {
            int sums[2][3] = {};
            for (int y = by; y < by + 16; ++y) {
                for (int x = bx; x < bx + 16; ++x) {
                    const size_t at = (size_t(y) * a.W + x) * 4;
                    for (int c = 0; c < 3; ++c)
                        sums[0][c] += a.Rgba[at + c], sums[1][c] += b.Rgba[at + c];
                }
            }
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(sums[0][c] - sums[1][c]) / 256);
            differing += worst > 12;
        }
    }
    return differing;
}

struct Walk {
    std::vector<std::string> Shots;
    std::vector<nlohmann::json> States;
    std::string Output;
};

// Runs `script`, whose "@" marks are replaced by a numbered shot and snapshot, in a fresh folder.
Walk RunMarked(const std::string& name, const std::string& script, std::vector<std::string> args) {
    const std::string dir = FreshDir(name);
    std::string full;
    int marks = 0;
    for (char c : script) {
        if (c != '@') {
            full += c;
            continue;
        }
        const std::string stem = dir + "/stretch" + std::to_string(marks++);
        full += "shot " + stem + ".png\nstate " + stem + ".json\n";
    }
    GameRun run = RunGame(dir, full, std::move(args));
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    Walk walk{{}, {}, run.Output};
    for (int i = 0; i < marks; ++i) {
        const std::string stem = dir + "/stretch" + std::to_string(i);
        walk.Shots.push_back(stem + ".png");
        walk.States.push_back(ReadJson(stem + ".json"));
    }
    return walk;
}

size_t MostResidentBytes(const Walk& walk) {
    size_t most = 0;
    for (const nlohmann::json& state : walk.States)
        most = std::max(most, state["pictures"]["resident_bytes"].get<size_t>());
    return most;
}

TEST(Pictures, WalkingTheStreetEndToEndKeepsFewInMemoryAndDrawsEveryStretch) {
    // 2560x1600 shows 17.3 units of the 414-unit street. From its left end the view walks right
    // in drags of 1.4 views, taking a picture after every second one.
    const double ppu = 1600 / 10.8, view = 2560 / ppu;
    const int drag = int(std::lround(view * 1.4 * ppu));
    std::string script = "down 0 200 600\nmove 0 90000 600 10\nframes 3\nup 0\nframes 70\n@";
    // The last drag pushes against the right end.
    for (int step = 1; (step - 1) * 1.4 * view < 414.12 - view; ++step) {
        script += "down 0 2500 600\nmove 0 " + std::to_string(2500 - drag) +
                  " 600 8\nframes 2\nup 0\nframes 1\n";
        if (step % 2 == 0) script += "@";
    }
    script += "@";
    const std::vector<std::string> args = {"--scene", "1", "--size", "2560x1600"};
    const Walk streamed = RunMarked("pictures-walk", script, args);
    std::vector<std::string> kept = args;
    kept.push_back("--no-streaming");
    const Walk whole = RunMarked("pictures-walk-whole", script, kept);
    ASSERT_EQ(streamed.Shots.size(), whole.Shots.size());
    ASSERT_GE(streamed.Shots.size(), 10u);

    // It reached the right end.
    EXPECT_GT(streamed.States.back()["camera_x"].get<double>(), 414.12 / 2 - view / 2 - 0.1);
    for (size_t i = 0; i < streamed.Shots.size(); ++i) {
        SCOPED_TRACE(streamed.Shots[i]);
        EXPECT_EQ(streamed.States[i]["camera_x"], whole.States[i]["camera_x"]);
        EXPECT_EQ(DifferingBlocks(Shot(streamed.Shots[i]), Shot(whole.Shots[i])), 0);
    }
    // A few views' worth of pictures, against the whole street's.
    const size_t few = MostResidentBytes(streamed), all = MostResidentBytes(whole);
    EXPECT_LT(few, 200u << 20) << "bytes resident while walking";
    EXPECT_LT(few * 4, all) << "streamed " << few << " bytes against " << all << " kept";
}

TEST(Pictures, ANavigationJumpShowsThePlaceItLandsOnDrawn) {
    // From the title into the street; then the bar jumps the view from end to end and back.
    const FrameLayout& layout = ShownLayout();
    std::string script = "frames 200\n" + TapAt(layout.Start) + "frames 420\n";
    for (int target : {0, 5, 2, 4, 1, 3}) script += TapAt(layout.Navi[size_t(target)]) + "@";
    const Walk streamed = RunMarked("pictures-jump", script, {});
    const Walk whole = RunMarked("pictures-jump-whole", script, {"--no-streaming"});
    ASSERT_EQ(streamed.Shots.size(), 6u);
    ASSERT_EQ(whole.Shots.size(), 6u);
    double lastX = 1e9;
    for (size_t i = 0; i < streamed.Shots.size(); ++i) {
        SCOPED_TRACE(streamed.Shots[i]);
        const double x = streamed.States[i]["camera_x"].get<double>();
        EXPECT_NE(x, lastX) << "the view jumped";
        lastX = x;
        EXPECT_EQ(streamed.States[i]["camera_x"], whole.States[i]["camera_x"]);
        EXPECT_EQ(DifferingBlocks(Shot(streamed.Shots[i]), Shot(whole.Shots[i])), 0);
    }
}

// The columns of `shot` between the rows at fractions `top` and `bottom` of its height that
// stand out from both neighbours, the same way, in most rows: a seam through a plain stretch.
std::vector<int> SeamColumns(const Shot& shot, double top, double bottom) {
    std::vector<int> seams;
    const int y0 = int(shot.H * top), y1 = int(shot.H * bottom);
    auto shade = [&](int x, int y) {
        const Uint8* p = shot.At(x, y);
        return int(p[0]) + p[1] + p[2];
    };
    for (int x = 1; x + 1 < shot.W; ++x) {
        int lighter = 0, darker = 0;
        for (int y = y0; y < y1; ++y) {
            const double d = shade(x, y) - (shade(x - 1, y) + shade(x + 1, y)) / 2.0;
            lighter += d > 2;
            darker += d < -2;
        }
        if (2 * std::max(lighter, darker) > y1 - y0) seams.push_back(x);
    }
    return seams;
}

TEST(Pictures, TheDirtRoadShowsNoSeamsAtCommonSizes) {
    // The road by the mushroom houses, plain dirt and pebbles, where the street's long bands are
    // drawn in pieces that meet.
    const int sizes[][2] = {{1280, 720}, {1920, 1080}, {2560, 1600}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const double ppu = h / 10.8, y = 0.78 * h;
        std::string script = "frames 5\n";
        for (double pixels = 120 * ppu; pixels > 0.5;) {
            const double step = std::min(pixels, 0.85 * w);
            script += "down 0 " + std::to_string(w / 2 + step / 2) + " " + std::to_string(y) +
                      "\nmove 0 " + std::to_string(w / 2 - step / 2) + " " + std::to_string(y) +
                      " 20\nframes 10\nup 0\nframes 2\n";
            pixels -= step;
        }
        const std::string dir = FreshDir("pictures-road-" + std::to_string(w));
        script += "frames 30\nshot " + dir + "/road.png\n";
        const GameRun run = RunGame(
            dir, script, {"--scene", "1", "--size", std::to_string(w) + "x" + std::to_string(h)});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        EXPECT_NEAR(run.State["camera_x"].get<double>(), 120, 0.05);
        const std::vector<int> seams = SeamColumns(Shot(dir + "/road.png"), 0.75, 0.9);
        EXPECT_TRUE(seams.empty()) << seams.size() << " seams, the first at x " << seams.front();
    }
}

}  // namespace
}  // namespace e2e
