// The street's sky and pond played through the real game: the island's sun tapped twice quickly
// turns day into night once, the light fading, and the night is still there after a relaunch,
// until the sky's sun brings the day back; a house of the island enters its room; the saucer
// comes down with its lights on and goes back up, and is still down after a relaunch; over the
// saucer's meadow the sky's sun cannot be tapped; the light show goes on and off, and stays on
// after a relaunch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

constexpr double kPondCamera = -58.5, kMeadowCamera = -112.0, kForestCamera = 132.6;
// Where things are: tools/scenes/street_sky.py.
constexpr double kIslandSunX = -54.9, kIslandSunY = 6.4;
constexpr double kWitchHouseX = -54.0, kWitchHouseY = 4.75;
constexpr double kSaucerX = -112.0, kSaucerTop = 8.3, kSaucerDown = 5.8;
constexpr double kSkySunY = 8.4;
constexpr double kRedLightX = 129.6, kRedLightY = 5.85, kBearX = 132.6, kBearY = 3.45;
const std::vector<double> kDay = {1, 1, 1, 1}, kNight = {0.42, 0.48, 0.78, 1};

std::string Tap(double x, double y) {
    return "mouse down " + W(x) + " " + W(y) + "\nframes 2\nmouse up " + W(x) + " " + W(y) + "\n";
}

void ExpectLight(const nlohmann::json& state, const std::vector<double>& colour) {
    ASSERT_TRUE(state["light"].is_array()) << state["light"].dump();
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(state["light"][i].get<double>(), colour[i], 1e-3) << state["light"].dump();
}

long Count(const nlohmann::json& sounds, const char* clip) {
    return long(std::count(sounds.begin(), sounds.end(), clip));
}

// The saucer's object in a snapshot (it has no ObjectID of its own).
nlohmann::json Saucer(const nlohmann::json& state) {
    for (const nlohmann::json& object : state["objects"]) {
        if (object["name"] == "Saucer") return object;
    }
    ADD_FAILURE() << "no saucer";
    return {};
}

int Distance(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(Sky, TheIslandSunTappedTwiceQuicklyBringsTheNightOnceAndItStaysUntilTheSkySunBringsTheDay) {
    const std::string dir = FreshDir("sky-night");
    const std::string script = "frames 40\n" + ScrollTo(0, kPondCamera) + "frames 5\nstate " + dir +
                               "/day.json\n" + Tap(kIslandSunX, kIslandSunY) + "frames 3\n" +
                               Tap(kIslandSunX, kIslandSunY) + "frames 55\nstate " + dir +
                               "/fading.json\nframes 80\nshot " + dir + "/night.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    ExpectLight(ReadJson(dir + "/day.json"), kDay);
    // Half way through the fade, the light is between day and night.
    const nlohmann::json fading = ReadJson(dir + "/fading.json");
    EXPECT_LT(fading["light"][0].get<double>(), 0.9);
    EXPECT_GT(fading["light"][0].get<double>(), 0.5);
    ExpectLight(run.State, kNight);

    // After a relaunch it is still night; the sky's sun, tapped in the middle of the street,
    // brings the day back.
    GameRun again = RunGame(
        dir, "frames 30\nstate " + dir + "/relaunched.json\n" + Tap(0, kSkySunY) + "frames 150\n",
        {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    ExpectLight(ReadJson(dir + "/relaunched.json"), kNight);
    ExpectLight(again.State, kDay);
    EXPECT_EQ(Count(again.State["sounds"], "68"), 1);
}

TEST(Sky, AHouseOfTheIslandEntersItsRoomAndTheStreetIsSavedOnTheWay) {
    const std::string dir = FreshDir("sky-island-house");
    const std::string script = "frames 40\n" + ScrollTo(0, kPondCamera) + "frames 5\n" +
                               Tap(kWitchHouseX, kWitchHouseY) + "frames 240\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_EQ(run.State["scene"], 3);
    EXPECT_EQ(Count(run.State["sounds"], "8"), 1);
    EXPECT_TRUE(ReadJson(run.DataDir() + "/longscene.looks").is_object())
        << "the street was not saved when it was left";
}

TEST(Sky, TheSaucerComesDownWithItsLightsOnStaysDownAfterARelaunchAndGoesBackUp) {
    const std::string dir = FreshDir("sky-saucer");
    // Over the meadow the sky's sun (at x -116.3 with the camera here) takes no tap; the second
    // tap on the saucer comes while it moves and is ignored.
    const std::string script = "frames 40\n" + ScrollTo(0, kMeadowCamera) + "frames 5\n" +
                               Tap(-116.3, kSkySunY) + "frames 10\nshot " + dir + "/up.png\n" +
                               Tap(kSaucerX, kSaucerTop) + "frames 30\n" + Tap(kSaucerX, 7.5) +
                               "frames 130\nshot " + dir + "/down.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    ExpectLight(run.State, kDay);
    EXPECT_NEAR(Saucer(run.State)["y"].get<double>(), kSaucerDown, 1e-3);
    EXPECT_EQ(Count(run.State["sounds"], "42"), 1);
    // Its first bulb, grey when off, glows red when on.
    const double bulbX = kSaucerX - 0.72;
    const SDL_Color off = ColourAt(dir + "/up.png", kMeadowCamera, bulbX, kSaucerTop - 0.08);
    const SDL_Color on = ColourAt(dir + "/down.png", kMeadowCamera, bulbX, kSaucerDown - 0.08);
    EXPECT_LT(off.r, 170);
    EXPECT_GT(on.r, 220);

    GameRun again = RunGame(dir,
                            "frames 30\n" + ScrollTo(0, kMeadowCamera) + "frames 5\nstate " + dir +
                                "/relaunched.json\n" + Tap(kSaucerX, kSaucerDown) + "frames 130\n",
                            {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_NEAR(Saucer(ReadJson(dir + "/relaunched.json"))["y"].get<double>(), kSaucerDown, 1e-3);
    EXPECT_NEAR(Saucer(again.State)["y"].get<double>(), kSaucerTop, 1e-3);
}

TEST(Sky, TheBearButtonSwitchesTheLightShowOnAndTwoQuickPressesSwitchItOffAgain) {
    const std::string dir = FreshDir("sky-light-show");
    const std::string script = "frames 40\n" + ScrollTo(0, kForestCamera) + "frames 5\nshot " +
                               dir + "/before.png\n" + Tap(kBearX, kBearY) + "frames 80\nshot " +
                               dir + "/on.png\n" + Tap(kBearX, kBearY) + "frames 10\n" +
                               Tap(kBearX, kBearY) + "frames 10\n" + Tap(kBearX, kBearY) +
                               "frames 90\nshot " + dir + "/off.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_EQ(Count(run.State["sounds"], "10"), 4);
    const SDL_Color before = ColourAt(dir + "/before.png", kForestCamera, kRedLightX, kRedLightY);
    const SDL_Color on = ColourAt(dir + "/on.png", kForestCamera, kRedLightX, kRedLightY);
    const SDL_Color off = ColourAt(dir + "/off.png", kForestCamera, kRedLightX, kRedLightY);
    EXPECT_GT(Distance(before, on), 150);
    EXPECT_LT(Distance(before, off), 20);

    // Left on, it is still on after a relaunch.
    GameRun left = RunGame(dir,
                           "frames 40\n" + ScrollTo(0, kForestCamera) + "frames 5\n" +
                               Tap(kBearX, kBearY) + "frames 80\n",
                           {"--scene", "1"});
    ASSERT_EQ(left.ExitStatus, 0) << left.Output;
    GameRun again = RunGame(
        dir,
        "frames 40\n" + ScrollTo(0, kForestCamera) + "frames 5\nshot " + dir + "/relaunched.png\n",
        {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_GT(
        Distance(before, ColourAt(dir + "/relaunched.png", kForestCamera, kRedLightX, kRedLightY)),
        150);
}

}  // namespace
}  // namespace e2e
