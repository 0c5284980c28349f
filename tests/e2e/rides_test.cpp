// The rides played through the real game: a duck carried from the pond's bank onto the water
// floats there, bobbing with a ripple at its foot; the witch laid in her own bed sleeps without a
// sound; she rides her broom; a child rocks on the horse, bounces on the trampoline and slides
// down the slide; a ball goes round on the turntable and, dropped in the bin, is gone while the
// child is refused; the lever turns; the claw machine hands out prizes, steered and by its
// button; the music wheel turns, throws notes and holds the music; the microwave blinks with a
// prize in it; the child dances on the dance floor; after a relaunch each still holds what it
// held. The rooms
// start from their starting files, so objects are named by their ObjectIDs from
// tools/scenes/build_scenes.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

constexpr double kPondCamera = -58.5;
constexpr int kWater = 1006, kWaterBase = 100601, kBankDuck = 1153;
constexpr int kWitch = 3301, kWitchBed = 3106, kWitchBedBase = 70001;
constexpr const char* kSleepSound = "0";
constexpr double kPlaygroundCamera = 163.2;
constexpr int kTrampoline = 1228, kRockingHorse = 1229, kChild = 1306;
constexpr const char* kBoing = "30";
constexpr int kTrashBin = 1231, kPlayBall = 1225;
constexpr int kBroom = 3107;
constexpr int kSlide = 1007, kStreetEast = 1002, kTurntable = 1008;
constexpr const char* kWhoosh = "74";
constexpr const char* kFlyingBroom = "art/rides/flying_broom_float.svg";
constexpr const char* kClunk = "7";
constexpr double kMachinesCamera = 186.5;
constexpr int kMicrowave = 1232, kDancePad = 1233;
constexpr int kFirstPrize = 960, kLastPrize = 962;
constexpr double kCarriageX = 184.6, kCarriageY = 6.96, kClawRange = 0.8;
constexpr double kButtonX = 185.3, kButtonY = 4.56;
constexpr double kWheelX = 194.2, kWheelY = 5.3;
constexpr const char* kMotor = "34";
constexpr const char* kGrab = "35";
constexpr const char* kHum = "11";

// Presses at (fromX, fromY) until held, carries there and lets go; then time to land.
std::string Carry(double fromX, double fromY, double toX, double toY, int settle) {
    return "down 1 " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove 1 " + W(toX) + " " + W(toY) +
           " 20\nframes 10\nup 1\nframes " + std::to_string(settle) + "\n";
}

long Count(const nlohmann::json& sounds, const char* clip) {
    return long(std::count(sounds.begin(), sounds.end(), clip));
}

// The water's entry for floater `objectId`, or null.
const nlohmann::json* FloaterIn(const nlohmann::json& state, int objectId) {
    const nlohmann::json* water = FindObject(state, kWater);
    if (!water || !water->contains("floaters")) return nullptr;
    for (const nlohmann::json& f : (*water)["floaters"]) {
        if (f["ObjectID"] == objectId) return &f;
    }
    return nullptr;
}

TEST(Rides, ADuckPutOnThePondBobsWithARippleAndStaysAfloatAfterARelaunch) {
    const std::string dir = FreshDir("rides-pond");
    // From the bank (its foot at 0.6, 0.31 below its pivot) out onto the water; two looks a
    // quarter of a bob apart.
    const std::string script = "frames 40\n" + ScrollTo(0, kPondCamera) +
                               Carry(-66.2, 0.91, -64.6, 2.4, 60) + "state " + dir +
                               "/afloat.json\nframes 30\nshot " + dir + "/pond.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json first = ReadJson(dir + "/afloat.json");
    for (const nlohmann::json* state : {&first, static_cast<const nlohmann::json*>(&run.State)}) {
        const nlohmann::json duck = ObjectIn(*state, kBankDuck);
        EXPECT_EQ(duck["parent_object"], kWater) << duck.dump();
        EXPECT_EQ(duck["parent_base"], kWaterBase) << duck.dump();
        const nlohmann::json* floater = FloaterIn(*state, kBankDuck);
        ASSERT_TRUE(floater);
        EXPECT_EQ((*floater)["bobbing"], true);
        ASSERT_TRUE((*floater)["ripple"].is_array()) << floater->dump();
        EXPECT_NEAR((*floater)["ripple"][0].get<double>(), -64.6, 0.05);
    }
    // Half a second apart the duck has risen or sunk by most of the bob's height.
    const double rise = ObjectIn(run.State, kBankDuck)["y"].get<double>() -
                        ObjectIn(first, kBankDuck)["y"].get<double>();
    EXPECT_GT(std::abs(rise), 0.04) << rise;
    EXPECT_LT(std::abs(rise), 0.15) << rise;
    const nlohmann::json& sounds = run.State["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "33"), sounds.end()) << "no splash";

    GameRun again = RunGame(dir, "frames 60\n", {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    const nlohmann::json duck = ObjectIn(again.State, kBankDuck);
    EXPECT_EQ(duck["parent_object"], kWater) << duck.dump();
    EXPECT_NEAR(duck["x"].get<double>(), -64.6, 0.05);
    const nlohmann::json* floater = FloaterIn(again.State, kBankDuck);
    ASSERT_TRUE(floater);
    EXPECT_EQ((*floater)["bobbing"], true);
}

TEST(Rides, TheWitchLaidInHerBedSleepsSilentlyAndIsStillAsleepThereAfterARelaunch) {
    const std::string dir = FreshDir("rides-witch-bed");
    // From her place by the door (x -10) to the middle of the room, then into the bed under the
    // loft, whose foot board is at x 11.6.
    const std::string script = "frames 30\n" + ScrollTo(0, -5) + Carry(-10, 2.6, -1, 2.6, 60) +
                               ScrollTo(-5, 6) + "state " + dir + "/awake.json\n" +
                               Carry(-1, 2.6, 10, 3.4, 120) + "shot " + dir + "/asleep.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "3"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json awake = ReadJson(dir + "/awake.json");
    const nlohmann::json witch = ObjectIn(run.State, kWitch);
    EXPECT_EQ(witch["parent_object"], kWitchBed) << witch.dump();
    EXPECT_EQ(witch["parent_base"], kWitchBedBase) << witch.dump();
    EXPECT_EQ(witch["character"]["sleeping"], true);
    EXPECT_TRUE(witch["character"]["sleep_marks"].is_null()) << "no marks over this bed";
    EXPECT_EQ(Count(run.State["sounds"], kSleepSound), Count(awake["sounds"], kSleepSound))
        << "no sleep sound in this bed";

    GameRun again = RunGame(dir, "frames 60\n", {"--scene", "3"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    const nlohmann::json restored = ObjectIn(again.State, kWitch);
    EXPECT_EQ(restored["parent_object"], kWitchBed) << restored.dump();
    EXPECT_EQ(restored["character"]["sleeping"], true);
    EXPECT_TRUE(restored["character"]["sleep_marks"].is_null());
}

// A quarter of a second apart the horse has turned (10 degrees a second, never past 5).
void ExpectRocking(const nlohmann::json& before, const nlohmann::json& after) {
    const double a = ObjectIn(before, kRockingHorse)["angle"].get<double>();
    const double b = ObjectIn(after, kRockingHorse)["angle"].get<double>();
    EXPECT_GT(std::abs(b - a), 1) << a << " then " << b;
    EXPECT_LE(std::max(std::abs(a), std::abs(b)), 5.01);
}

TEST(Rides, AChildRocksOnTheHorseThenBouncesOnTheTrampolineAndStillBouncesAfterARelaunch) {
    const std::string dir = FreshDir("rides-playground");
    // The villager playing there (her foot at 1.6) onto the rocking horse's saddle; then from the
    // saddle (2.2 above her foot) onto the trampoline, where she bounces.
    const std::string script = "frames 40\n" + ScrollTo(0, kPlaygroundCamera) +
                               Carry(162.0, 2.6, 164.95, 4.2, 60) + "state " + dir +
                               "/rocking.json\nframes 15\nstate " + dir + "/rocked.json\n" +
                               Carry(164.95, 5.0, 156.2, 5.5, 30) + "state " + dir +
                               "/landed.json\nframes 150\nshot " + dir + "/trampoline.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json rocked = ReadJson(dir + "/rocked.json");
    EXPECT_EQ(ObjectIn(rocked, kChild)["parent_object"], kRockingHorse);
    ExpectRocking(ReadJson(dir + "/rocking.json"), rocked);

    const nlohmann::json landed = ReadJson(dir + "/landed.json");
    const nlohmann::json child = ObjectIn(run.State, kChild);
    EXPECT_EQ(child["parent_object"], kTrampoline) << child.dump();
    EXPECT_GT(Count(run.State["sounds"], kBoing), Count(landed["sounds"], kBoing)) << "no bounce";
    EXPECT_NE(child["y"], ObjectIn(landed, kChild)["y"]);
    EXPECT_EQ(ObjectIn(run.State, kRockingHorse)["angle"], 0) << "still once she has left";

    GameRun again = RunGame(dir, "frames 150\n", {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_EQ(ObjectIn(again.State, kChild)["parent_object"], kTrampoline);
    EXPECT_GT(Count(again.State["sounds"], kBoing), 0) << "she bounces on";
}

TEST(Rides, AChildLeftOnTheRockingHorseRocksOnAfterARelaunch) {
    const std::string dir = FreshDir("rides-horse");
    const std::string script =
        "frames 40\n" + ScrollTo(0, kPlaygroundCamera) + Carry(162.0, 2.6, 164.95, 4.2, 60);
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    ASSERT_EQ(ObjectIn(run.State, kChild)["parent_object"], kRockingHorse);

    GameRun again =
        RunGame(dir, "frames 40\nstate " + dir + "/rocking.json\nframes 15\n", {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_EQ(ObjectIn(again.State, kChild)["parent_object"], kRockingHorse);
    ExpectRocking(ReadJson(dir + "/rocking.json"), again.State);
}

TEST(Rides, ABallDroppedInTheBinIsGoneForGoodAChildStaysOnIt) {
    const std::string dir = FreshDir("rides-trash-bin");
    // The ball (its pivot 0.36 above its foot at 2.2) into the bin's opening, then the child;
    // long enough for the room to be saved after the last drop.
    const std::string script = "frames 40\n" + ScrollTo(0, kPlaygroundCamera) +
                               Carry(158.8, 2.56, 159.6, 5.2, 20) +
                               Carry(162.0, 2.6, 159.6, 5.4, 240) + "shot " + dir + "/bin.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_EQ(FindObject(run.State, kPlayBall), nullptr) << "the ball is thrown away";
    EXPECT_EQ(Count(run.State["sounds"], kClunk), 1);
    const nlohmann::json child = ObjectIn(run.State, kChild);
    EXPECT_EQ(child["parent_object"], kTrashBin) << "the child is refused: " << child.dump();

    GameRun again = RunGame(dir, "frames 60\n", {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_EQ(FindObject(again.State, kPlayBall), nullptr) << "gone from the room file too";
    EXPECT_EQ(ObjectIn(again.State, kChild)["parent_object"], kTrashBin);
}

TEST(Rides, TheWitchRidesHerBroomWhereverItIsCarriedAndStillRidesItAfterARelaunch) {
    const std::string dir = FreshDir("rides-broom");
    // The broom from the floor up into the air, where it floats; the witch onto its seat; then
    // the broom by its twigs, with her on it, across the room.
    const std::string script = "frames 30\n" + ScrollTo(0, -3) + Carry(1.8, 1.0, -2, 5.0, 30) +
                               Carry(-10, 2.6, -2.2, 6.6, 40) + Carry(-0.7, 5.4, 3.0, 6.5, 40) +
                               "shot " + dir + "/riding.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "3"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json broom = ObjectIn(run.State, kBroom);
    EXPECT_EQ(broom["sprite"], kFlyingBroom);
    EXPECT_TRUE(broom["parent_object"].is_null()) << "it floats on nothing: " << broom.dump();
    EXPECT_NEAR(broom["x"].get<double>(), 3.0, 0.3);
    const nlohmann::json witch = ObjectIn(run.State, kWitch);
    EXPECT_EQ(witch["parent_object"], kBroom) << witch.dump();
    EXPECT_NEAR(witch["x"].get<double>(), broom["x"].get<double>() - 0.2, 1e-2);

    GameRun again = RunGame(dir, "frames 90\n", {"--scene", "3"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    const nlohmann::json restored = ObjectIn(again.State, kBroom);
    EXPECT_EQ(restored["sprite"], kFlyingBroom) << "a broom with a rider floats on";
    EXPECT_NEAR(restored["y"].get<double>(), broom["y"].get<double>(), 1e-2);
    EXPECT_EQ(ObjectIn(again.State, kWitch)["parent_object"], kBroom);
}

TEST(Rides, AChildSlidesDownTheSlideAndLandsPastItsFoot) {
    const std::string dir = FreshDir("rides-slide");
    // The villager playing there (her foot at 1.6) up onto the top of the slide (its first
    // point at 173.33, 5.52); its last point is at 176.65, 3.04.
    const std::string script = "frames 40\n" + ScrollTo(0, 168) +
                               Carry(162.0, 2.6, 173.4, 6.6, 20) + "state " + dir +
                               "/sliding.json\nframes 90\nshot " + dir + "/slid.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json sliding = ObjectIn(ReadJson(dir + "/sliding.json"), kChild);
    EXPECT_EQ(sliding["parent_object"], kSlide) << sliding.dump();
    EXPECT_GT(sliding["x"].get<double>(), 173.4);
    EXPECT_LT(sliding["x"].get<double>(), 176.65) << "on the way down";

    const nlohmann::json landed = ObjectIn(run.State, kChild);
    EXPECT_EQ(landed["parent_object"], kStreetEast) << landed.dump();
    EXPECT_GE(landed["x"].get<double>(), 176.65 + 0.3 - 1e-3);
    EXPECT_LE(landed["x"].get<double>(), 176.65 + 1.2 + 1e-3);
    EXPECT_EQ(Count(run.State["sounds"], kWhoosh), 1);
}

TEST(Rides, ABallOnTheTurntableGoesRoundHiddenOnlyBehindItsPoleAndGoesOnAfterARelaunch) {
    const std::string dir = FreshDir("rides-turntable");
    // The ball onto the turntable's platform (its middle at 149.2, 1.64), then a look every
    // second for a whole turn of 12 s.
    std::string script = "frames 40\n" + ScrollTo(0, 152) + Carry(158.8, 2.56, 148.6, 2.05, 30);
    for (int k = 0; k < 12; ++k)
        script += "state " + dir + "/turn" + std::to_string(k) + ".json\nframes 60\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    int shown = 0, hidden = 0;
    double left = 1e9, right = -1e9;
    for (int k = 0; k < 12; ++k) {
        const nlohmann::json ball =
            ObjectIn(ReadJson(dir + "/turn" + std::to_string(k) + ".json"), kPlayBall);
        EXPECT_EQ(ball["parent_object"], kTurntable) << k << ": " << ball.dump();
        (ball["active"].get<bool>() ? shown : hidden) += 1;
        left = std::min(left, ball["x"].get<double>());
        right = std::max(right, ball["x"].get<double>());
    }
    EXPECT_GE(hidden, 1) << "behind the pole for 2 s of the turn";
    EXPECT_LE(hidden, 3);
    EXPECT_GT(right - left, 2) << "it goes from side to side";

    // It was left behind the pole: 2 s on it comes out on the other side.
    GameRun again =
        RunGame(dir, "frames 160\nstate " + dir + "/restored.json\nframes 60\n", {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    const nlohmann::json restored = ObjectIn(ReadJson(dir + "/restored.json"), kPlayBall);
    const nlohmann::json later = ObjectIn(again.State, kPlayBall);
    EXPECT_EQ(restored["parent_object"], kTurntable) << "still on it after a relaunch";
    EXPECT_EQ(later["parent_object"], kTurntable);
    EXPECT_TRUE(later["active"].get<bool>());
    EXPECT_NE(restored["x"], later["x"]) << "and still going round";
}

// The angle of the playground's lever (an object of the room with no ObjectID), NaN without one.
double LeverAngle(const nlohmann::json& state) {
    for (const nlohmann::json& object : state["objects"]) {
        if (object["name"] == "Lever") return object["angle"].get<double>();
    }
    ADD_FAILURE() << "no lever";
    return std::nan("");
}

TEST(Rides, TheLeverTurnsWithTheFingerAndStopsAtItsLimit) {
    const std::string dir = FreshDir("rides-lever");
    // Over its hub (at 167.6, 3.6) to the right: clockwise, 10 degrees a unit; then on and on
    // to the right, where it stops at its limit.
    const std::string lever = "down 1 " + W(167.7) + " " + W(4.7) + "\nframes 5\nmove 1 " +
                              W(168.7) + " " + W(4.7) + " 10\nframes 5\nup 1\nframes 5\n";
    const std::string script = "frames 40\n" + ScrollTo(0, kPlaygroundCamera) + lever + "state " +
                               dir + "/turned.json\ndown 1 " + W(168.0) + " " + W(4.7) +
                               "\nframes 5\nmove 1 " + W(172.0) + " " + W(4.7) +
                               " 20\nframes 5\nup 1\nframes 5\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const double turned = LeverAngle(ReadJson(dir + "/turned.json"));
    EXPECT_LT(turned, -5);
    EXPECT_GT(turned, -10.5);
    EXPECT_NEAR(LeverAngle(run.State), -40, 1e-3);
}

// The claw machine's carriage (the machine's only object named so).
nlohmann::json Named(const nlohmann::json& state, const std::string& name) {
    for (const nlohmann::json& object : state["objects"]) {
        if (object["name"] == name) return object;
    }
    ADD_FAILURE() << "no " << name;
    return nlohmann::json::object();
}

// The claw machine's prizes in the room, by ObjectID.
std::map<int, int> Prizes(const nlohmann::json& state) {
    std::map<int, int> prizes;
    for (const nlohmann::json& object : state["objects"]) {
        const int prefab = object["PrefabID"].get<int>();
        if (prefab >= kFirstPrize && prefab <= kLastPrize)
            prizes[object["ObjectID"].get<int>()] = prefab;
    }
    return prizes;
}

// A finger on the carriage, moved sideways by `by`, let go; the grab takes a second.
std::string SteerClaw(double by) {
    return "down 1 " + W(kCarriageX) + " " + W(kCarriageY) + "\nframes 3\nmove 1 " +
           W(kCarriageX + by) + " " + W(kCarriageY) + " 10\nframes 2\nup 1\n";
}

TEST(Rides, TheClawMachineSteeredAndByItsButtonHandsOutAPrizeForEachGrabAndKeepsThem) {
    const std::string dir = FreshDir("rides-claw");
    const std::string script =
        "frames 40\n" + ScrollTo(0, kMachinesCamera) + SteerClaw(0.7) + "frames 30\nstate " + dir +
        "/grabbing.json\nshot " + dir + "/grabbing.png\nframes 60\nstate " + dir +
        "/first.json\ndown 1 " + W(kButtonX) + " " + W(kButtonY) + "\nframes 2\nup 1\nframes 5\n" +
        "state " + dir + "/driving.json\nframes 300\nshot " + dir + "/prizes.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json grabbing = ReadJson(dir + "/grabbing.json");
    const nlohmann::json carriage = Named(grabbing, "Claw carriage");
    EXPECT_GT(carriage["x"].get<double>(), kCarriageX + 0.3) << "steered right";
    EXPECT_EQ(carriage["claw"]["grabbing"], true);
    EXPECT_LT(carriage["claw"]["claw_y"].get<double>(), kCarriageY - 1) << "the claw is down";
    EXPECT_EQ(Count(grabbing["sounds"], kMotor), 1);
    const nlohmann::json first = ReadJson(dir + "/first.json");
    ASSERT_EQ(Prizes(first).size(), 1u);
    EXPECT_EQ(Count(first["sounds"], kGrab), 1);
    const nlohmann::json driving = Named(ReadJson(dir + "/driving.json"), "Claw carriage");
    EXPECT_EQ(driving["claw"]["auto_running"], true);

    const std::map<int, int> prizes = Prizes(run.State);
    ASSERT_EQ(prizes.size(), 2u) << "one prize for each grab";
    const nlohmann::json parked = Named(run.State, "Claw carriage");
    EXPECT_EQ(parked["claw"]["auto_running"], false);
    EXPECT_GE(parked["x"].get<double>(), kCarriageX - kClawRange - 0.02);
    EXPECT_LE(parked["x"].get<double>(), kCarriageX + kClawRange + 0.02);
    EXPECT_NEAR(parked["claw"]["claw_y"].get<double>(),
                carriage["claw"]["claw_y"].get<double>() + 1, 0.05)
        << "the claw is back up";
    for (const auto& [id, prefab] : prizes) {
        const nlohmann::json prize = ObjectIn(run.State, id);
        EXPECT_EQ(prize["parent_object"], kStreetEast) << "it lies on the ground: " << prize.dump();
    }

    GameRun again = RunGame(dir, "frames 30\n", {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_EQ(Prizes(again.State), prizes) << "both prizes are kept, each with its own id";
}

TEST(Rides, APrizeInTheMicrowaveMakesItBlinkAndHumAfterARelaunchTooUntilTakenOut) {
    const std::string dir = FreshDir("rides-microwave");
    // A grab without steering; the prize comes out in front of the machine (its foot 2.4, the
    // chute at 183.82) and goes into the microwave (its plate at 180.98, 4.14).
    const std::string script = "frames 40\n" + ScrollTo(0, kMachinesCamera) + SteerClaw(0) +
                               "frames 80\n" + Carry(183.82, 2.6, 180.98, 4.4, 40) + "shot " + dir +
                               "/warming.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const std::map<int, int> prizes = Prizes(run.State);
    ASSERT_EQ(prizes.size(), 1u);
    const int prize = prizes.begin()->first;
    EXPECT_EQ(ObjectIn(run.State, prize)["parent_object"], kMicrowave);
    EXPECT_EQ(ObjectIn(run.State, kMicrowave)["blinking"], true);
    EXPECT_EQ(Count(run.State["sounds"], kHum), 1);

    const std::string later = "frames 30\nstate " + dir + "/restored.json\n" + ScrollTo(0, 181) +
                              Carry(180.98, 4.4, 178.0, 2.0, 30);
    GameRun again = RunGame(dir, later, {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    const nlohmann::json restored = ReadJson(dir + "/restored.json");
    EXPECT_EQ(ObjectIn(restored, prize)["parent_object"], kMicrowave);
    EXPECT_EQ(ObjectIn(restored, kMicrowave)["blinking"], true);
    EXPECT_EQ(ObjectIn(again.State, prize)["parent_object"], kStreetEast);
    EXPECT_EQ(ObjectIn(again.State, kMicrowave)["blinking"], false) << "taken out, it stops";
}

// How far the wheel has turned from `before` to `after`, degrees anticlockwise, 0 to 360.
double Turned(const nlohmann::json& before, const nlohmann::json& after) {
    const double turn = Named(after, "Music wheel")["angle"].get<double>() -
                        Named(before, "Music wheel")["angle"].get<double>();
    return std::fmod(turn + 720, 360);
}

TEST(Rides, TheMusicWheelTurnsAndThrowsNotesWhileTheMusicPlaysAndATapHoldsBoth) {
    const std::string dir = FreshDir("rides-wheel");
    const std::string tap = "down 1 " + W(kWheelX + 0.6) + " " + W(kWheelY) + "\nframes 2\nup 1\n";
    const std::string script = "frames 40\n" + ScrollTo(0, kMachinesCamera) + "state " + dir +
                               "/a.json\nframes 30\nstate " + dir + "/b.json\nshot " + dir +
                               "/notes.png\n" + tap + "frames 200\nstate " + dir +
                               "/held.json\nframes 30\nstate " + dir + "/still.json\n" + tap +
                               "frames 30\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json a = ReadJson(dir + "/a.json"), b = ReadJson(dir + "/b.json");
    EXPECT_NEAR(Turned(a, b), 45, 2) << "90 degrees a second";
    EXPECT_GT(Named(b, "Music wheel")["wheel"]["notes"].get<int>(), 0);
    EXPECT_EQ(b["music"]["playing"], true);

    const nlohmann::json held = ReadJson(dir + "/held.json"), still = ReadJson(dir + "/still.json");
    EXPECT_EQ(held["music"]["playing"], false) << "the music is held";
    EXPECT_EQ(Named(held, "Music wheel")["wheel"]["notes"], 0) << "the last notes have faded";
    EXPECT_EQ(Turned(held, still), 0);

    EXPECT_EQ(run.State["music"]["playing"], true);
    EXPECT_NEAR(Turned(still, run.State), 45, 2) << "turning again from the tap";
    EXPECT_GT(Named(run.State, "Music wheel")["wheel"]["notes"].get<int>(), 0);
}

TEST(Rides, TheChildCarriedOntoTheDanceFloorDancesThereAndStillDancesAfterARelaunch) {
    const std::string dir = FreshDir("rides-dance");
    // The villager at the playground (her foot at 1.6) carried to the right edge of the screen,
    // where the room scrolls along with her, then onto the dance floor (its middle at 189.4, 2.4).
    const std::string script = "frames 40\n" + ScrollTo(0, kPlaygroundCamera) + "down 1 " +
                               W(162.0) + " " + W(2.6) + "\nframes 12\nmove 1 1276 220 20\n" +
                               "frames 270\nmove 1 " + W(189.4) + " " + W(3.6) +
                               " 20\nframes 10\nup 1\nframes 90\nshot " + dir + "/dancing.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json child = ObjectIn(run.State, kChild);
    EXPECT_EQ(child["parent_object"], kDancePad) << child.dump();
    const nlohmann::json pad = ObjectIn(run.State, kDancePad);
    EXPECT_EQ(pad["dancing"], true);
    EXPECT_EQ(pad["lights_on"], 1) << "the chaser runs";

    GameRun again = RunGame(dir, "frames 90\n", {"--scene", "1"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_EQ(ObjectIn(again.State, kChild)["parent_object"], kDancePad);
    EXPECT_EQ(ObjectIn(again.State, kDancePad)["dancing"], true);
}

}  // namespace
}  // namespace e2e
