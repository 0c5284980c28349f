// The dwarf house played through the real game: props put on the table, on the floor, into the
// dresser and onto the coat stand, carried stacks, and the room's edges. The room starts from its
// starting file (content/startdata/airenfang, made from content/scenes/2.json), so the objects
// are named here by their ObjectIDs from tools/scenes/build_scenes.py.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// 1280x720 shows 10.8 units of height: 66.67 pixels per unit; the camera rests at y 5.4.
constexpr double kRoomEdge = 106.42 / 2;

// ObjectIDs and BaseIDs of the room.
constexpr int kFloor = 2001, kFloorBase = 200101;
constexpr int kTable = 2101, kTableTop = 101;
constexpr int kDresser = 2011, kDresserMiddleShelf = 902;
constexpr int kCoatStand = 2109, kLowLeftHook = 1203;
constexpr int kLowerPlate = 2202, kUpperPlate = 2203, kSillPlate = 2210, kPlateTop = 1901;
constexpr int kRedCup = 2206, kBlueCup = 2208, kCake = 2211, kShirt = 2221, kBall = 2229,
              kHorse = 2230;

// Waits for the room to settle: every object is put back on its base 0.1 s after entry and hops
// once when it arrives.
const std::string kSettle = "frames 40\n";

GameRun House(const std::string& name, const std::string& script) {
    GameRun run = RunGame(FreshDir("dwarf-" + name), kSettle + script, {"--scene", "2"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_TRUE(run.State.is_object()) << run.Output;
    return run;
}

// A finger that presses at `from` until it holds what is there, carries it to `to` and lets go;
// then the prop has time to fall and land.
std::string Press(double x, double y) {
    return "down 0 " + W(x) + " " + W(y) + "\nframes 12\n";
}
std::string Carry(double fromX, double fromY, double toX, double toY) {
    return Press(fromX, fromY) + "move 0 " + W(toX) + " " + W(toY) +
           " 20\nframes 10\nup 0\nframes 90\n";
}

std::string Tap(double x, double y) {
    return "down 0 " + W(x) + " " + W(y) + "\nframes 2\nup 0\nframes 3\n";
}

void ExpectOn(const nlohmann::json& object, int carrier, int base) {
    EXPECT_EQ(object["parent_object"], carrier) << object.dump();
    EXPECT_EQ(object["parent_base"], base) << object.dump();
}

// The shirt's green, with the colour shown when it is not.
::testing::AssertionResult Green(SDL_Color c) {
    if (c.g > c.r + 25 && c.g > c.b + 25) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ") is not green";
}

TEST(DwarfHouse, ACupDroppedAboveTheTableLandsOnItsTopEdgeStraightBelow) {
    // From the middle of the table to high over a bare stretch of its top.
    GameRun run = House("cup-above-table", Carry(0.45, 3.41, 1.0, 6.5));
    const auto cup = ObjectIn(run.State, kRedCup);
    ExpectOn(cup, kTable, kTableTop);
    EXPECT_NEAR(cup["x"].get<double>(), 1.0, 1e-3);
    // Its foot (0.31 below its middle) on the back edge of the top, at 3.1 + 0.17.
    EXPECT_NEAR(cup["y"].get<double>(), 3.27 + 0.31, 1e-3);
    EXPECT_EQ(cup["sorting_layer"], "Objects");
    EXPECT_GT(cup["order"].get<int>(), ObjectIn(run.State, kTable)["order"].get<int>());
}

TEST(DwarfHouse, TwoCupsLetGoOnOneSpotOfTheTableStandSideBySide) {
    GameRun run = House("cups-one-spot", Carry(0.45, 3.41, 1.0, 3.5) + Carry(2.35, 3.41, 1.0, 3.5));
    const auto red = ObjectIn(run.State, kRedCup);
    const auto blue = ObjectIn(run.State, kBlueCup);
    ExpectOn(red, kTable, kTableTop);
    ExpectOn(blue, kTable, kTableTop);
    EXPECT_NEAR(red["x"].get<double>(), 1.0, 1e-3);  // the first where it was let go
    EXPECT_GT(std::abs(blue["x"].get<double>() - 1.0), 0.3) << "the second beside it, in sight";
    EXPECT_NEAR(blue["y"].get<double>(), red["y"].get<double>(), 1e-3);
}

TEST(DwarfHouse, ACupLetGoWithNothingBelowItGoesUpToTheFirstBaseAbove) {
    // Below the floor, as far down as the room shows while the character tray is open.
    GameRun run = House("cup-below-floor", Carry(2.35, 3.41, 2.35, -1.5));
    const auto cup = ObjectIn(run.State, kBlueCup);
    ExpectOn(cup, kFloor, kFloorBase);
    EXPECT_NEAR(cup["x"].get<double>(), 2.35, 1e-3);
    EXPECT_NEAR(cup["y"].get<double>(), 0.18 + 0.31, 1e-3);  // on the floor's front edge
}

TEST(DwarfHouse, APlateWithACakeCarriedToTheTableTakesTheCakeAlongInFront) {
    // The plate on the window sill, taken by its rim below the cake.
    GameRun run = House("plate-with-cake", Carry(4.87, 5.62, 1.0, 3.1));
    const auto table = ObjectIn(run.State, kTable);
    const auto plate = ObjectIn(run.State, kSillPlate);
    const auto cake = ObjectIn(run.State, kCake);
    ExpectOn(plate, kTable, kTableTop);
    ExpectOn(cake, kSillPlate, kPlateTop);
    EXPECT_NEAR(plate["x"].get<double>(), 1.0, 1e-3);
    EXPECT_NEAR(plate["y"].get<double>(), 3.1 + 0.13, 1e-3);
    EXPECT_NEAR(cake["x"].get<double>(), 1.0, 1e-3);
    EXPECT_NEAR(cake["y"].get<double>(), plate["y"].get<double>() + 0.02 + 0.5, 1e-3);
    for (const auto& o : {table, plate, cake}) EXPECT_EQ(o["sorting_layer"], "Objects");
    EXPECT_LT(table["order"].get<int>(), plate["order"].get<int>());
    EXPECT_LT(plate["order"].get<int>(), cake["order"].get<int>());
}

TEST(DwarfHouse, AStackOfPlatesTakesTheCakeOnlyOnItsTopPlate) {
    // Let go low over the stack, where the lower plate's top is within reach too.
    GameRun run = House("plate-stack", Carry(4.87, 6.26, -2.1, 3.2));
    const auto cake = ObjectIn(run.State, kCake);
    ExpectOn(cake, kUpperPlate, kPlateTop);
    ExpectOn(ObjectIn(run.State, kUpperPlate), kLowerPlate, kPlateTop);
    EXPECT_NEAR(cake["x"].get<double>(), -2.1, 1e-3);
    // Up on the upper plate's top (its middle 3.36, the top's box 0.02 +- 0.05 over it).
    EXPECT_NEAR(cake["y"].get<double>(), 3.36 + 0.02 - 0.05 + 0.5, 1e-3);
}

// How often effect `clip` was heard up to that state.
long TimesHeard(const nlohmann::json& state, const std::string& clip) {
    const auto& sounds = state["sounds"];
    return std::count(sounds.begin(), sounds.end(), clip);
}

TEST(DwarfHouse, TheClosedDresserRefusesABallUntilATapOpensItAndHidesItWhenClosed) {
    const std::string dir = FreshDir("dwarf-dresser");
    const double shelf = 5.95;  // over the dresser's middle shelf (its line at 5.87)
    const std::string script =
        kSettle + ScrollTo(0, -19.4) + Carry(-16.6, 1.56, -19.4, shelf) + "state " + dir +
        "/refused.json\n" + Tap(-19.4, 6.6) + Carry(-19.4, 3.38, -19.4, shelf) + "state " + dir +
        "/shelved.json\n" + Tap(-20.5, 7.5) + "state " + dir + "/closed.json\n" + Tap(-19.4, 6.6);
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    // The dresser creaks open and shuts closed, but starts closed without a sound.
    const std::string creak = "12", shut = "14";
    const std::vector<std::pair<nlohmann::json, std::pair<long, long>>> heard = {
        {ReadJson(dir + "/refused.json"), {0, 0}},
        {ReadJson(dir + "/shelved.json"), {1, 0}},
        {ReadJson(dir + "/closed.json"), {1, 1}},
        {run.State, {2, 1}}};
    for (const auto& [state, times] : heard) {
        EXPECT_EQ(std::make_pair(TimesHeard(state, creak), TimesHeard(state, shut)), times)
            << state["sounds"].dump();
    }

    const auto refused = ObjectIn(ReadJson(dir + "/refused.json"), kBall);
    ExpectOn(refused, kFloor, kFloorBase);  // it fell to the floor in front of the closed doors
    EXPECT_NEAR(refused["y"].get<double>(), 3.02 + 0.36, 1e-3);

    const auto shelved = ObjectIn(ReadJson(dir + "/shelved.json"), kBall);
    ExpectOn(shelved, kDresser, kDresserMiddleShelf);
    EXPECT_NEAR(shelved["y"].get<double>(), 5.87 + 0.36, 1e-3);
    EXPECT_TRUE(shelved["active"].get<bool>());

    const auto closed = ObjectIn(ReadJson(dir + "/closed.json"), kBall);
    EXPECT_FALSE(closed["active"].get<bool>());  // inside the closed dresser
    ExpectOn(closed, kDresser, kDresserMiddleShelf);

    const auto reopened = ObjectIn(run.State, kBall);
    EXPECT_TRUE(reopened["active"].get<bool>());
    ExpectOn(reopened, kDresser, kDresserMiddleShelf);
    EXPECT_NEAR(reopened["y"].get<double>(), 5.87 + 0.36, 1e-3);
}

TEST(DwarfHouse, AShirtHangsOnTheCoatStandInItsHangingLookAndFoldsOnTheTable) {
    const std::string dir = FreshDir("dwarf-shirt");
    // The coat stand's lower-left hook takes a garment whose middle comes near (-44.39, 4.58).
    const std::string hang = kSettle + ScrollTo(0, -43) + Carry(-44.6, 5.6, -44.39, 4.33) +
                             "state " + dir + "/hung.json\nshot " + dir + "/hung.png\n";
    // Then carried along the room at the screen's right edge, which scrolls it, back to the
    // middle of the screen until the room has stopped gliding, and onto the table.
    const std::string fold =
        Press(-44.42, 4.92) + "move 0 1260 400 10\nframes 520\nmove 0 640 400\nframes 70\nmove 0 " +
        W(1.0) + " " + W(3.1) + "\nframes 10\nup 0\nframes 90\nshot " + dir + "/folded.png\n";
    GameRun run = RunGame(dir, hang + fold, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    const nlohmann::json hungState = ReadJson(dir + "/hung.json");
    const auto hung = ObjectIn(hungState, kShirt);
    ExpectOn(hung, kCoatStand, kLowLeftHook);
    // Its hang point (0.12 right of and 0.84 above its middle) on the hook at (-44.05, 5.42).
    EXPECT_NEAR(hung["x"].get<double>(), -43.75 - 0.2976 - 0.12, 1e-3);
    EXPECT_NEAR(hung["y"].get<double>(), 4.86 + 0.56 - 0.84, 1e-3);
    // The hanging look reaches down past where the folded one would end.
    const double hungX = hung["x"].get<double>(), hungY = hung["y"].get<double>();
    EXPECT_TRUE(Green(ColourAt(dir + "/hung.png", hungState["camera_x"].get<double>(), hungX - 0.25,
                               hungY - 0.45)));

    const auto folded = ObjectIn(run.State, kShirt);
    ExpectOn(folded, kTable, kTableTop);
    const double x = folded["x"].get<double>(), y = folded["y"].get<double>();
    EXPECT_NEAR(x, 1.0, 1e-3);
    EXPECT_NEAR(y, 3.1 + 0.25, 1e-3);
    const double camera = run.State["camera_x"].get<double>();
    EXPECT_TRUE(Green(ColourAt(dir + "/folded.png", camera, x + 0.25, y - 0.17)));
    EXPECT_FALSE(Green(ColourAt(dir + "/folded.png", camera, x - 0.25, y - 0.45)));

    // The next launch shows it folded on the table, exactly where it lay.
    const GameRun relaunch = RunGame(dir, kSettle, {"--scene", "2"});
    ASSERT_EQ(relaunch.ExitStatus, 0) << relaunch.Output;
    const auto restored = ObjectIn(relaunch.State, kShirt);
    ExpectOn(restored, kTable, kTableTop);
    EXPECT_EQ(restored["sprite"], folded["sprite"]);
    EXPECT_NEAR(restored["x"].get<double>(), x, 1e-4);
    EXPECT_NEAR(restored["y"].get<double>(), y, 1e-4);
}

TEST(DwarfHouse, APropDraggedPastTheRoomsEdgeStaysInside) {
    // At the right end of the room the horse is dragged to the last pixel of the screen.
    GameRun run = House("edge", ScrollTo(0, 45) + Press(50.6, 2.3) + "move 0 1279 " + W(1.6) +
                                    " 20\nframes 10\nup 0\nframes 90\n");
    EXPECT_NEAR(run.State["camera_x"].get<double>(), kRoomEdge - 1280 / kPixelsPerUnit / 2, 1e-2);
    const auto horse = ObjectIn(run.State, kHorse);
    ExpectOn(horse, kFloor, kFloorBase);
    // Its whole width (1.19) inside the room.
    EXPECT_NEAR(horse["x"].get<double>(), kRoomEdge - 1.19 / 2, 5e-3);
}

TEST(DwarfHouse, EveryPropAnswersATapWithAJiggleAndTheSoundOfWhatItIsMadeOf) {
    struct Tapped {
        const char* Name;
        int ObjectId;
        double X, Y;        // a point on its picture
        const char* Sound;  // fruit 83, china 22
    };
    const Tapped props[] = {{"apple", 2205, -0.75, 3.85, "83"},
                            {"cup", kRedCup, 0.45, 3.45, "22"},
                            {"cheese", 2207, 1.45, 3.45, "83"},
                            {"jug", 2209, 3.2, 3.7, "22"}};
    const std::string dir = FreshDir("dwarf-taps");
    std::string script = kSettle;
    for (const Tapped& t : props)
        script += Tap(t.X, t.Y) + "state " + dir + "/" + t.Name + ".json\n";
    GameRun run = RunGame(dir, script + "frames 40\n", {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    size_t heardBefore = 0;
    for (const Tapped& t : props) {
        SCOPED_TRACE(t.Name);
        const nlohmann::json state = ReadJson(dir + "/" + t.Name + ".json");
        ASSERT_TRUE(state.is_object());
        // Its own sound, once, since the last tap.
        const auto& sounds = state["sounds"];
        ASSERT_GT(sounds.size(), heardBefore);
        EXPECT_EQ(std::count(sounds.begin() + long(heardBefore), sounds.end(), t.Sound), 1)
            << sounds.dump();
        heardBefore = sounds.size();
        // Mid-jiggle, and back to its own shape once it has settled.
        EXPECT_GT(std::abs(ObjectIn(state, t.ObjectId)["scale_x"].get<double>() - 1), 0.005);
        EXPECT_DOUBLE_EQ(ObjectIn(run.State, t.ObjectId)["scale_x"].get<double>(), 1.0);
    }
}

TEST(DwarfHouse, ABlownOutCandleAndAnOpenDresserAreAsTheyWereLeftAfterARelaunch) {
    constexpr int kCandle = 2201;
    const std::string dir = FreshDir("dwarf-looks");
    // The candle on the table is blown out, the dresser opened; the game closes.
    GameRun first = RunGame(dir, kSettle + Tap(-3.3, 3.9) + ScrollTo(0, -19.4) + Tap(-19.4, 6.6),
                            {"--scene", "2"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    EXPECT_EQ(ObjectIn(first.State, kCandle)["sprite"], "art/props/dwarfhouse/candle_off.svg");
    EXPECT_TRUE(ObjectIn(first.State, kDresser)["open"].get<bool>());
    // The room file keeps its standard shape: the looks are in a file of their own beside it.
    const std::string room = first.DataDir() + "/airenfang";
    std::string checked;
    EXPECT_EQ(RunProgram({TALETOWN_AUTHOR_EXE, "save", "check", room}, checked), 0) << checked;
    const nlohmann::json looks = ReadJson(room + ".looks");
    ASSERT_TRUE(looks.is_object()) << room << ".looks";
    EXPECT_EQ(looks["looks"][std::to_string(kCandle)]["swapped"], true);
    EXPECT_EQ(looks["looks"][std::to_string(kDresser)]["open"], true);

    // Started again, the room is as it was left.
    GameRun second = RunGame(dir, kSettle, {"--scene", "2"});
    ASSERT_EQ(second.ExitStatus, 0) << second.Output;
    EXPECT_EQ(ObjectIn(second.State, kCandle)["sprite"], "art/props/dwarfhouse/candle_off.svg");
    EXPECT_TRUE(ObjectIn(second.State, kDresser)["open"].get<bool>());

    // A damaged looks file is set aside; the props keep their first looks and nothing breaks.
    std::ofstream(room + ".looks", std::ios::trunc) << "{\"looks\": [1, ";
    GameRun damaged = RunGame(dir, kSettle, {"--scene", "2"});
    ASSERT_EQ(damaged.ExitStatus, 0) << damaged.Output;
    EXPECT_NE(damaged.Output.find("airenfang.looks"), std::string::npos) << damaged.Output;
    EXPECT_EQ(ObjectIn(damaged.State, kCandle)["sprite"], "art/props/dwarfhouse/candle_lit.svg");
    EXPECT_FALSE(ObjectIn(damaged.State, kDresser)["open"].get<bool>());
    EXPECT_TRUE(std::filesystem::exists(room + ".looks.damaged"));
}

// The bedroom's hanging basket: the teddy put in it, the basket slid along its rail, the lever
// pulled so the rope lets it down. Started again, the basket is where it was left, teddy inside.
TEST(DwarfHouse, TheHangingBasketCarriesTheTeddyAlongItsRailAndDownAndStaysThere) {
    constexpr int kTeddy = 2231, kBasket = 2551, kBasketBase = 255101;
    const std::string script =
        ScrollTo(0, 37.5) + Carry(38.5, 5.2, 37.9, 9.05) + "down 0 " + W(37.9) + " " + W(8.7) +
        "\nframes 3\nmove 0 " + W(33.9) + " " + W(8.7) + " 20\nframes 3\nup 0\nframes 5\n" +
        Tap(33.2, 6.0) + "frames 200\nshot " + FreshDir("dwarf-basket-shot") + "/lowered.png\n";
    GameRun run = House("basket", script);
    const nlohmann::json teddy = ObjectIn(run.State, kTeddy);
    ExpectOn(teddy, kBasket, kBasketBase);
    // Four units left, less the few pixels a drag takes to begin.
    EXPECT_NEAR(teddy["x"].get<double>(), 33.9, 0.3);
    EXPECT_LT(teddy["y"].get<double>(), 6.6) << "lowered on the rope";
    EXPECT_EQ(std::ranges::count(run.State["sounds"], nlohmann::json("62")), 1)
        << "the lever clacks";

    GameRun again = RunGame(run.Dir, "frames 30\n", {"--scene", "2"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    const nlohmann::json kept = ObjectIn(again.State, kTeddy);
    ExpectOn(kept, kBasket, kBasketBase);
    EXPECT_NEAR(kept["x"].get<double>(), teddy["x"].get<double>(), 0.05);
    EXPECT_NEAR(kept["y"].get<double>(), teddy["y"].get<double>(), 0.05);
}

}  // namespace
}  // namespace e2e
