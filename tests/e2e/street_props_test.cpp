// The long street's props played through the real game: things carried from one surface to
// another along the street land there (or, where they do not fit, on the street below), and stay
// there after a visit to the dwarfs' house. The street starts from its starting file
// (content/startdata/longscene, made from content/scenes/1.json), so objects are named here by
// their ObjectIDs from tools/scenes/build_scenes.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// 1280x720 shows 10.8 units of height: 66.67 pixels per unit; the camera rests at y 5.4.

// Drags the sky (nothing to pick up there) until the camera has moved from `fromX` to `toX`,
// holding still before letting go so that it does not glide on.
std::string Scroll(double fromX, double toX) {
    const double pixels = (fromX - toX) * kPixelsPerUnit;
    std::ostringstream out;
    out << "down 0 640 560\nmove 0 " << 640 + pixels << " 560 "
        << std::max(10, int(std::abs(pixels) / 100)) << "\nframes 10\nup 0\nframes 5\n";
    return out.str();
}

// Presses a prop until it is held, carries it and lets go; then it has time to land.
std::string Carry(double fromX, double fromY, double toX, double toY) {
    return "down 1 " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove 1 " + W(toX) + " " + W(toY) +
           " 20\nframes 10\nup 1\nframes 90\n";
}

std::string Tap(double x, double y) {
    return "down 2 " + W(x) + " " + W(y) + "\nframes 3\nup 2\nframes 400\n";
}

// One prop carried from where the street starts it to another surface. Positions are the props'
// pivots: their foot (the line they stand on) plus their foot offset.
struct Move {
    const char* What;
    double CameraX;       // the place it happens at
    int Object;           // the prop
    double FromX, FromY;  // where it starts
    double ToX, ToY;      // where the finger lets go
    int Carrier, Base;    // where it must land
    double LandX, LandY;  // and exactly where
};

const Move kMoves[] = {
    // From the bench in the village into the post box's slot (a point: letters go in at its
    // middle, 0.38 above the box's pivot at 3.38; a letter's foot is 0.24 below its pivot).
    {"letter into the post box", 0.0, 1164, -3.73, 3.53, 1.4, 4.6, 1161, 20701, 1.37, 3.76 + 0.24},
    // Only letters go into the post box: a ball let go over it falls past it onto the street,
    // straight below, on the street's back edge (3.02; the ball's foot is 0.36 below its pivot).
    {"ball refused by the post box", 0.0, 1165, -1.2, 1.56, 1.4, 4.6, 1002, 100201, 1.4,
     3.02 + 0.36},
    // From the fruit stall's counter to the fountain's rim (its line at 4.30), where it is let go.
    // (Held near the screen's edges a prop scrolls the street; the orange starts clear of them.)
    {"orange onto the fountain", 23.8, 1174, 17.2, 5.27, 24.8, 4.9, 1014, 101401, 24.8,
     4.30 + 0.34},
    // From the fruit stall's counter into the cart in front of it, not onto the street behind it.
    {"apple into the cart", 20.0, 1171, 14.9, 5.25, 18.0, 2.3, 1178, 20401, 17.821, 2.63},
    // From the sandpit onto the playground bench's seat (0.06 above the bench's pivot at 3.53).
    {"car onto the bench", 163.2, 1224, 168.485, 1.94, 171.0, 4.4, 1227, 20201, 171.0, 3.59 + 0.34},
};

TEST(StreetProps, PropsCarriedAlongTheStreetLandWhereTheyFitAndStayAfterAVisitToTheDwarfHouse) {
    const std::string dir = FreshDir("street-props");
    std::string script = "frames 40\n";  // every object is put back on its base as the room starts
    double camera = 0;
    for (const Move& move : kMoves) {
        script += Scroll(camera, move.CameraX);
        camera = move.CameraX;
        script += Carry(move.FromX, move.FromY, move.ToX, move.ToY);
    }
    script += "state " + dir + "/before.json\n";
    // Into the dwarfs' house by its door (x 90.1), out again by its front door at its left end.
    script += Scroll(camera, 90.1) + Tap(90.1, 5.7);
    script += "down 0 100 560\nmove 0 90000 560 10\nframes 10\nup 0\nframes 5\n" + Tap(-49.0, 5.7);
    // Back in the street at the dwarfs' door: a look at the market square.
    script += Scroll(90.1, 23.8) + "shot " + dir + "/market.png\n";

    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const size_t inside = run.Output.find("entered scene 2");
    ASSERT_NE(inside, std::string::npos) << run.Output;
    ASSERT_NE(run.Output.find("entered scene 1", inside), std::string::npos) << run.Output;
    ASSERT_EQ(run.State["scene"], 1) << "the visit ends back in the street";
    EXPECT_NEAR(run.State["camera_x"].get<double>(), 23.8, 1e-2);
    std::ifstream beforeFile(dir + "/before.json");
    const nlohmann::json before = nlohmann::json::parse(beforeFile, nullptr, false);
    ASSERT_TRUE(before.is_object());
    const nlohmann::json& after = run.State;

    for (const Move& move : kMoves) {
        for (const nlohmann::json* state : {&before, &after}) {
            SCOPED_TRACE(std::string(move.What) +
                         (state == &before ? ", landed" : ", after the visit"));
            const nlohmann::json* prop = FindObject(*state, move.Object);
            ASSERT_TRUE(prop) << "no object " << move.Object;
            EXPECT_EQ((*prop)["parent_object"], move.Carrier) << prop->dump();
            EXPECT_EQ((*prop)["parent_base"], move.Base) << prop->dump();
            EXPECT_NEAR((*prop)["x"].get<double>(), move.LandX, 5e-3) << prop->dump();
            EXPECT_NEAR((*prop)["y"].get<double>(), move.LandY, 5e-3) << prop->dump();
        }
    }
}

// The market cart let go over the cobbles near the fountain lands there, under the finger,
// not up on the fountain's rim that its size reaches, where it would cover the duck.
TEST(StreetProps, TheCartLetGoOverTheCobblesLandsUnderTheFinger) {
    constexpr int kCart = 1178, kStreet = 1002, kStreetBase = 100201;
    constexpr int kFountain = 1014, kRim = 101401, kDuck = 1183;
    const std::string dir = FreshDir("street-cart");
    const std::string script = "frames 40\n" + Scroll(0, 20.0) + Carry(17.6, 2.4, 20.8, 3.0) +
                               "shot " + dir + "/cart.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json cart = ObjectIn(run.State, kCart);
    EXPECT_EQ(cart["parent_object"], kStreet) << cart.dump();
    EXPECT_EQ(cart["parent_base"], kStreetBase) << cart.dump();
    EXPECT_NEAR(cart["x"].get<double>(), 20.8, 5e-3);
    EXPECT_LT(cart["y"].get<double>(), 3.0 + 1.0) << "not lifted onto the rim";
    const nlohmann::json duck = ObjectIn(run.State, kDuck);
    EXPECT_EQ(duck["parent_object"], kFountain);
    EXPECT_EQ(duck["parent_base"], kRim);
}

// A mouse carrying the ball out of the window to the left scrolls the street to its end; the
// ball stays in the room at the edge of the view and lands on something there when let go.
TEST(StreetProps, APropCarriedOutOfTheWindowStaysInTheRoomAndLandsInView) {
    constexpr int kBall = 1165;
    const std::string dir = FreshDir("street-out-of-window");
    const std::string script =
        "frames 30\nmouse down 560 110\nframes 5\nmouse move -3000 300 20\n"
        "frames 420\nstate " +
        dir + "/held.json\nmouse up -3000 300\nframes 90\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    for (const nlohmann::json& state : {ReadJson(dir + "/held.json"), run.State}) {
        const nlohmann::json ball = ObjectIn(state, kBall);
        const double screenX = ball["screen"][0];
        EXPECT_GT(screenX, 0) << ball.dump();
        EXPECT_LT(screenX, 1280) << ball.dump();
    }
    EXPECT_FALSE(ObjectIn(run.State, kBall)["parent_base"].is_null());
}

}  // namespace
}  // namespace e2e
