// The frame around the rooms played through the real game: launch, logo, title, the start
// button and the long scene; touches during a change; the reset hold; adverts from both
// platforms. Screen 1280x720, pixels from the bottom-left (a snapshot's "buttons" lists where
// each shown button is): the title's start button sits at (640, 267), 141 pixels across, the
// reset button at (1213, 67), the home button at (60, 660), the house card's close button at
// (1109, 629).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

constexpr const char* kPressStart = "frames 200\ndown 0 640 227\nframes 3\nup 0\n";

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

GameRun Played(const std::string& dir, const std::string& script,
               std::vector<std::string> args = {}) {
    GameRun run = RunGame(dir, script, std::move(args));
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_TRUE(run.State.is_object()) << run.Output;
    return run;
}

TEST(Frame, TheStartButtonLeadsFromTheLogoAndTitleIntoTheStreetWithTheBarOpen) {
    const std::string dir = FreshDir("frame-start");
    GameRun run =
        Played(dir, "frames 60\nstate " + dir + "/logo.json\nframes 139\nstate " + dir +
                        "/title.json\nframes 1\ndown 0 640 227\nframes 3\nup 0\nframes 420\n");
    const std::string& out = run.Output;
    const size_t title = out.find("title shown"), entered = out.find("entered scene 1"),
                 bar = out.find("navigation bar opened");
    ASSERT_NE(title, std::string::npos) << out;
    ASSERT_NE(entered, std::string::npos) << out;
    ASSERT_NE(bar, std::string::npos) << out;
    EXPECT_LT(title, entered);
    EXPECT_LT(entered, bar);
    EXPECT_EQ(run.State["scene"], 1);
    EXPECT_NEAR(run.State["camera_x"].get<double>(), -170.5155, 1e-3);
    const auto& sounds = run.State["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "8"), sounds.end()) << sounds.dump();

    // The logo, then the title with its music; the street with the bar open and its own music.
    const auto read = [&](const std::string& name) {
        std::ifstream in(dir + "/" + name);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json logo = read("logo.json"), titleState = read("title.json");
    EXPECT_TRUE(logo["frame"]["logo"].get<bool>()) << logo.dump();
    EXPECT_FALSE(logo["frame"]["title"].get<bool>());
    EXPECT_FALSE(titleState["frame"]["logo"].get<bool>()) << titleState.dump();
    EXPECT_TRUE(titleState["frame"]["title"].get<bool>());
    EXPECT_EQ(titleState["scene"], -1);
    EXPECT_EQ(titleState["music"]["track"], 0);
    EXPECT_TRUE(run.State["frame"]["navigation"].get<bool>());
    EXPECT_FALSE(run.State["frame"]["title"].get<bool>());
    EXPECT_EQ(run.State["music"]["track"], 1);
    EXPECT_TRUE(run.State["frame"]["home_button"].get<bool>());  // the way back to the title
}

TEST(Frame, TheLogoHasTheScreenToItselfAndMovesWhileItShows) {
    const std::string dir = FreshDir("frame-logo");
    const std::string first = dir + "/logo-a.png", second = dir + "/logo-b.png";
    GameRun run = RunGame(dir,
                          "frames 30\nshot " + first + "\nstate " + dir +
                              "/logo.json\nframes 40\nshot " + second + "\nframes 300\n",
                          {});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json logo = ReadJson(dir + "/logo.json");
    ASSERT_TRUE(logo["frame"]["logo"].get<bool>()) << logo.dump();
    EXPECT_TRUE(logo["buttons"].empty()) << logo["buttons"].dump();
    EXPECT_GT(ChangedPixels(first, second), 1000) << "the logo swells gently";
    // No card behind it: its ground is one flat colour, from over the mark out to the left.
    const SDL_Color corner = ColourAt(first, 0, -6.0, 9.0), edge = ColourAt(first, 0, 0, 9.0);
    EXPECT_EQ(corner.r, edge.r);
    EXPECT_EQ(corner.g, edge.g);
    EXPECT_EQ(corner.b, edge.b);
    // The title brings the music button back.
    bool music = false;
    for (const auto& button : run.State["buttons"])
        music = music || button["name"] == "MusicButton";
    EXPECT_TRUE(run.State["frame"]["title"].get<bool>());
    EXPECT_TRUE(music) << run.State["buttons"].dump();
}

TEST(Frame, TouchesDuringASceneChangeAreIgnored) {
    // From the dwarf house the home button leads to the street; the room is dragged while the
    // screen covers it.
    const std::string dir = FreshDir("frame-busy");
    GameRun run = Played(dir,
                         "frames 5\ndown 0 67 653\nframes 3\nup 0\nframes 10\n"
                         "down 1 900 300\nmove 1 500 300 30\nframes 5\nup 1\nframes 5\nstate " +
                             dir + "/busy.json\nframes 400\n",
                         {"--scene", "2"});
    std::ifstream in(dir + "/busy.json");
    const nlohmann::json busy = nlohmann::json::parse(in);
    EXPECT_EQ(busy["scene"], 2);
    EXPECT_DOUBLE_EQ(busy["camera_x"].get<double>(), 0.0);
    // Arriving from the dwarf house jumps to navigation target 4.
    EXPECT_EQ(run.State["scene"], 1);
    EXPECT_NEAR(run.State["camera_x"].get<double>(), 90.1, 1e-3);
}

TEST(Frame, TheResetHoldResetsOnlyAfterThreeSeconds) {
    struct Case {
        int frames;
        int resets;
    };
    for (const Case c : {Case{120, 0}, Case{200, 1}}) {
        GameRun run = Played(FreshDir("frame-reset-" + std::to_string(c.frames)),
                             "frames 200\ndown 0 1213 67\nframes " + std::to_string(c.frames) +
                                 "\nup 0\nframes 30\n");
        EXPECT_EQ(Count(run.Output, "progress reset"), c.resets) << c.frames << run.Output;
    }
}

TEST(Frame, TheHouseAdvertShowsAtTheEndOfTheChangeAndClosesOnATap) {
    const std::string dir = FreshDir("frame-house");
    std::filesystem::create_directories(dir + "/data");
    std::ofstream(dir + "/data/settings.json")
        << R"({"ads_provider": "house", "ad_unit_id": "u1"})";
    GameRun run = Played(
        dir, std::string(kPressStart) + "frames 330\ndown 0 1109 629\nframes 3\nup 0\nframes 10\n");
    const size_t entered = run.Output.find("entered scene 1"),
                 shown = run.Output.find("house advert shown (u1)"),
                 closed = run.Output.find("house advert closed");
    ASSERT_NE(shown, std::string::npos) << run.Output;
    ASSERT_NE(closed, std::string::npos) << run.Output;
    EXPECT_LT(entered, shown);
    EXPECT_LT(shown, closed);
    EXPECT_EQ(Count(run.Output, "interstitial ad failed"), 0);
}

TEST(Frame, WithAdvertsOffASceneChangeLoadsNoneAndLogsNoFailure) {
    // The shipped settings: provider "none".
    GameRun run = Played(FreshDir("frame-no-adverts"), std::string(kPressStart) + "frames 420\n");
    ASSERT_NE(run.Output.find("entered scene 1"), std::string::npos) << run.Output;
    EXPECT_EQ(Count(run.Output, "interstitial ad"), 0) << run.Output;
}

TEST(Frame, TheTestStarterOpensTheStreetWithoutTheTitle) {
    GameRun run = Played(FreshDir("frame-test-starter"), "frames 10\n", {"--test-transition"});
    EXPECT_EQ(run.Output.find("title shown"), std::string::npos) << run.Output;
    EXPECT_FALSE(run.State["objects"].empty());
}

}  // namespace
}  // namespace e2e
