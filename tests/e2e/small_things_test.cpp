// The rooms' little things played through the real game, one room a run: each answers on its
// prop, and what it changed is kept like everything else.
#include <gtest/gtest.h>

#include <string>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

const std::string kArt = "art/props/small/";
constexpr int kChick = 926;

// Drags the view from camera `from` to camera `to`, holding still before letting go so that the
// room does not glide on.
std::string Pan(double from, double to) {
    std::string script;
    for (double camera = from; std::abs(to - camera) > 1e-6;) {
        const double step = std::clamp(to - camera, -16.0, 16.0);
        script += "down 0 640 560\nmove 0 " + std::to_string(640 - step * kPixelsPerUnit) +
                  " 560 12\nframes 10\nup 0\nframes 5\n";
        camera += step;
    }
    return script + "frames 20\n";
}

// The snapshot's object named `name` (a fixed thing of the room has no ObjectID of its own).
nlohmann::json Named(const nlohmann::json& state, const std::string& name) {
    for (const auto& object : state["objects"])
        if (object["name"] == name) return object;
    ADD_FAILURE() << "no " << name;
    return nlohmann::json::object();
}

// Held there for a moment, then let go where it was taken.
std::string HoldAt(double fromX, double fromY, double toX, double toY, const std::string& during) {
    return "down 1 " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove 1 " + W(toX) + " " + W(toY) +
           " 15\nframes 30\n" + during + "move 1 " + W(fromX) + " " + W(fromY) +
           " 15\nup 1\nframes 60\n";
}

TEST(SmallThings, AnEggHatchesTheHenStandsTheHedgehogCarriesTheWheelStopsAndTheBearWakes) {
    const std::string dir = FreshDir("small-things-street");
    std::string script = "frames 40\n" + Pan(0, -151) + "state " + dir + "/start.json\n";
    script += TapAt(-147.4, 1.75) + "frames 90\n";
    script += DragTo(1, -149.2, 2.95, -151.2, 1.2);
    script += DragTo(1, -153.0, 1.7, -156.0, 1.4);
    // The bear by the windmill woken, then asleep again 3 s later.
    script += Pan(-151, -117) + TapAt(-117.0, 2.4) + "frames 30\nstate " + dir + "/awake.json\n" +
              TapAt(-117.0, 2.4) + "frames 200\n";
    // The basket wheel in the forest, its switch pressed twice.
    script += Pan(-117, 137) + "state " + dir + "/wheel.json\n" + TapAt(142.1, 1.9) +
              "frames 30\nstate " + dir + "/stopped.json\n" + TapAt(142.1, 1.9) + "frames 30\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json start = ReadJson(dir + "/start.json");

    EXPECT_EQ(ObjectIn(start, 1904)["sprite"], kArt + "hen_sitting.svg") << "in her nest";
    EXPECT_EQ(ObjectIn(run.State, 1904)["sprite"], kArt + "hen_standing.svg") << "off it";

    // The egg is gone and a chick of the room's own stands where it was.
    EXPECT_EQ(FindObject(run.State, 1905), nullptr);
    const nlohmann::json* chick = nullptr;
    for (const auto& object : run.State["objects"])
        if (object["PrefabID"] == kChick) chick = &object;
    ASSERT_NE(chick, nullptr);
    EXPECT_NE((*chick)["ObjectID"], 0);
    EXPECT_NEAR((*chick)["x"].get<double>(), -147.4, 0.5);
    EXPECT_EQ(TimesPlayed(run.State, "45"), 1) << "one poof";

    // The apple rode along on the hedgehog's back.
    const nlohmann::json hedgehog = ObjectIn(run.State, 1901), apple = ObjectIn(run.State, 1902);
    EXPECT_NEAR(hedgehog["x"].get<double>(), -156.0, 0.3);
    EXPECT_EQ(apple["parent_object"], 1901);
    EXPECT_NEAR(apple["x"].get<double>() - hedgehog["x"].get<double>(), -0.3, 0.05);

    // The wheel turns from the start; its switch stops it and starts it again.
    EXPECT_EQ(TimesPlayed(ReadJson(dir + "/wheel.json"), "61"), 1);
    EXPECT_NEAR(Named(ReadJson(dir + "/stopped.json"), "Wheel switch")["angle"].get<double>(), -90,
                0.5);
    EXPECT_NEAR(Named(run.State, "Wheel switch")["angle"].get<double>(), 0, 0.5);
    EXPECT_EQ(TimesPlayed(run.State, "62"), 2);
    EXPECT_EQ(TimesPlayed(run.State, "61"), 2) << "a new turning loop";
    const nlohmann::json awake = ReadJson(dir + "/awake.json");
    EXPECT_EQ(TimesPlayed(awake, "57"), 1) << "it snored until woken";
    EXPECT_EQ(Named(awake, "Sleeping bear")["skeleton"]["tracks"]["0"], "zhengjian");
    EXPECT_EQ(Named(awake, "Sleeping bear")["skeleton"]["slots"]["eyes"], "bear_eyes_open");
    EXPECT_EQ(Named(run.State, "Sleeping bear")["skeleton"]["tracks"]["0"], "shuijiao");
    EXPECT_FALSE(Named(run.State, "Sleeping bear").contains("character"))
        << "a toy, not a villager";
    EXPECT_EQ(TimesPlayed(run.State, "57"), 2) << "asleep again, woken once";

    // Launched again: the chick stays, the egg does not come back.
    GameRun again = RunGame(dir, "frames 30\n", {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_EQ(FindObject(again.State, 1905), nullptr);
    ASSERT_NE(FindObject(again.State, (*chick)["ObjectID"].get<int>()), nullptr);
}

TEST(SmallThings, TheDwarfsOvenHumsTheCandleGoesOutTheJackSpringsTheViolinPlaysAndTheSoapLathers) {
    const std::string dir = FreshDir("small-things-dwarfs");
    std::string script = "frames 40\n" + Pan(0, 24) + "shot " + dir + "/lit.png\n";
    script += TapAt(27.6, 7.3) + "frames 10\nshot " + dir + "/out.png\n";
    // The jack springs out; a second tap while it is out does nothing.
    script += TapAt(23.4, 1.4) + "frames 20\n" + TapAt(23.4, 1.4) + "frames 100\n";
    script += HoldAt(31.0, 1.1, 29.9, 2.3, "state " + dir + "/bowing.json\n");
    script += "state " + dir + "/bowed.json\n";
    script += Pan(24, 43) + HoldAt(45.2, 1.1, 45.2, 2.5, "state " + dir + "/lathering.json\n");
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    EXPECT_EQ(TimesPlayed(run.State, "11"), 1) << "the shut oven hums from the start";
    EXPECT_EQ(TimesPlayed(run.State, "30"), 1) << "one spring of the jack";
    // The flame over the candlestick (with its outline, no blue in it), then the wall behind.
    const SDL_Color lit = ColourAt(dir + "/lit.png", 24, 27.55, 7.94);
    const SDL_Color out = ColourAt(dir + "/out.png", 24, 27.55, 7.94);
    EXPECT_LT(lit.b, 100) << "the flame";
    EXPECT_GT(out.b, 180) << "put out";

    EXPECT_EQ(TimesPlayed(ReadJson(dir + "/bowing.json"), "47"), 1) << "the bow at the violin";
    EXPECT_EQ(TimesPlayed(run.State, "47"), 1) << "one tune, stopped once let go";
    EXPECT_EQ(TimesPlayed(ReadJson(dir + "/lathering.json"), "28"), 1);
}

TEST(SmallThings, TheWitchsBatsHangOrStandTheSleepyOneWakesAndTheLanternGlowsWhileCarried) {
    const std::string dir = FreshDir("small-things-witch");
    std::string script = "frames 40\n" + Pan(0, 12) + "state " + dir + "/start.json\n";
    script += DragTo(1, 13.0, 8.44, 13.6, 8.44);
    script += Pan(12, 24) + DragTo(1, 25.0, 7.87, 23.4, 1.0);
    script += "shot " + dir + "/dark.png\n" +
              HoldAt(21.2, 1.26, 21.2, 1.26, "shot " + dir + "/glowing.png\n");
    GameRun run = RunGame(dir, script, {"--scene", "3"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json start = ReadJson(dir + "/start.json");

    EXPECT_EQ(ObjectIn(start, 3906)["sprite"], kArt + "bat_hanging.svg") << "on its perch";
    EXPECT_EQ(ObjectIn(run.State, 3906)["sprite"], kArt + "bat_standing.svg") << "on the floor";
    EXPECT_EQ(ObjectIn(start, 3907)["sprite"], kArt + "bat_asleep.svg");
    EXPECT_EQ(ObjectIn(run.State, 3907)["sprite"], kArt + "bat_standing.svg") << "awake for good";

    // Beside the lantern: the floor, then its glow.
    const SDL_Color dark = ColourAt(dir + "/dark.png", 24, 21.62, 1.75);
    const SDL_Color glowing = ColourAt(dir + "/glowing.png", 24, 21.62, 1.75);
    EXPECT_GT(int(glowing.r) + glowing.g - int(dark.r) - dark.g, 40);
}

}  // namespace
}  // namespace e2e
