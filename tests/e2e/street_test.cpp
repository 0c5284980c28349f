// The long street played through the real game: scrolling by dragging, gliding, the room's
// edges, and tapping things that sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// The street is 414.12 wide and the view 19.2, so the camera stays within +-197.46.
constexpr double kEdge = 414.12 / 2 - 1280 / kPixelsPerUnit / 2;

GameRun Street(const std::string& name, const std::string& script) {
    GameRun run = RunGame(FreshDir(name), script, {"--scene", "1"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_TRUE(run.State.is_object()) << run.Output;
    return run;
}

TEST(Street, DraggingTheRoomMovesItExactlyWithTheFinger) {
    // 300 pixels left over 30 frames, held still, then lifted: no glide after a pause.
    GameRun run = Street("drag", "down 0 900 300\nmove 0 600 300 30\nframes 10\nup 0\nframes 30\n");
    EXPECT_NEAR(run.State["camera_x"].get<double>(), 300 / kPixelsPerUnit, 1e-3);
}

TEST(Street, TheCameraStopsAtBothEdges) {
    GameRun right =
        Street("edge-right", "down 0 1200 300\nmove 0 -90000 300 10\nframes 5\nup 0\nframes 90\n");
    EXPECT_NEAR(right.State["camera_x"].get<double>(), kEdge, 1e-2);
    GameRun left =
        Street("edge-left", "down 0 100 300\nmove 0 90000 300 10\nframes 5\nup 0\nframes 90\n");
    EXPECT_NEAR(left.State["camera_x"].get<double>(), -kEdge, 1e-2);
}

TEST(Street, ReleasingMidDragGlidesAndStopsWithinASecond) {
    const std::string dir = FreshDir("glide");
    GameRun run =
        RunGame(dir,
                "down 0 900 300\nmove 0 700 300 10\nup 0\nframes 1\nstate " + dir +
                    "/released.json\nframes 60\nstate " + dir + "/stopped.json\nframes 30\n",
                {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    auto read = [&](const std::string& file) {
        std::ifstream in(dir + "/" + file);
        return nlohmann::json::parse(in)["camera_x"].get<double>();
    };
    const double released = read("released.json"), stopped = read("stopped.json");
    EXPECT_GT(stopped, released + 0.5);                              // it glided on
    EXPECT_DOUBLE_EQ(run.State["camera_x"].get<double>(), stopped);  // and had stopped
}

TEST(Street, TappingTheBellRingsIt) {
    // Scroll to the market square, then tap the bell hanging under the bread stall's awning
    // (world x 29.9, y 6.6).
    GameRun run = Street("bell",
                         "down 0 1250 300\nmove 0 -336.667 300 20\nframes 10\nup 0\nframes 2\n"
                         "down 1 w:29.9 w:6.5\nframes 4\nup 1\nframes 3\n");
    EXPECT_NEAR(run.State["camera_x"].get<double>(), 23.8, 1e-2);
    const auto& sounds = run.State["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "77"), sounds.end()) << sounds.dump();
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST(Street, TheMusicButtonTakesItsPressAndTheRoomStaysPut) {
    // The button sits in the top-right corner: screen (1220, 660) from the bottom-left. In the
    // long street the first tap switches to its second tune and the second one mutes.
    GameRun tap = Street("music-tap",
                         "down 0 1220 660\nframes 3\nup 0\nframes 3\n"
                         "down 0 1220 660\nframes 3\nup 0\nframes 3\n");
    EXPECT_TRUE(tap.State["music"]["muted"].get<bool>()) << tap.State["music"].dump();
    GameRun drag =
        Street("music-drag", "down 0 1220 660\nmove 0 900 660 20\nframes 5\nup 0\nframes 5\n");
    EXPECT_DOUBLE_EQ(drag.State["camera_x"].get<double>(), 0.0);
    // The mouse's press on the button is the button's too.
    GameRun mouseDrag = Street("music-mouse-drag",
                               "mouse down 1220 660\nmouse move 900 660 20\nframes 5\n"
                               "mouse up 900 660\nframes 5\n");
    EXPECT_DOUBLE_EQ(mouseDrag.State["camera_x"].get<double>(), 0.0);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST(Street, TheMusicButtonChangesTheTuneInTheStreetAndOnlyMutesInTheHouses) {
    // What the README says: in the street, the second tune, then quiet, then the street's tune
    // again; in a house, quiet and back, on the house's own tune.
    struct Press {
        int Track;
        bool Muted;
    };
    struct Room {
        const char* Scene;
        std::vector<Press> Presses;
    };
    const Room rooms[] = {{"1", {{4, false}, {4, true}, {1, false}}},
                          {"2", {{2, true}, {2, false}}},
                          {"3", {{3, true}, {3, false}}}};
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.Scene);
        const std::string dir = FreshDir(std::string("music-presses-") + room.Scene);
        std::string script;
        for (size_t i = 0; i < room.Presses.size(); ++i)
            script += "down 0 1220 660\nframes 3\nup 0\nframes 3\nstate " + dir + "/press" +
                      std::to_string(i) + ".json\n";
        GameRun run = RunGame(dir, script, {"--scene", room.Scene});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        for (size_t i = 0; i < room.Presses.size(); ++i) {
            const nlohmann::json music =
                ReadJson(dir + "/press" + std::to_string(i) + ".json")["music"];
            EXPECT_EQ(music["track"], room.Presses[i].Track) << i << ": " << music.dump();
            EXPECT_EQ(music["muted"], room.Presses[i].Muted) << i << ": " << music.dump();
        }
    }
}

TEST(Street, VillagersStandAlongTheStreetEachInALookOfTheirOwn) {
    GameRun run = Street("villagers", "frames 10\n");
    std::vector<double> places;
    std::set<std::string> looks;
    for (const auto& object : run.State["objects"]) {
        if (!object.contains("character")) continue;
        places.push_back(object["x"].get<double>());
        looks.insert(object["character"].value("skin", "") + "/" +
                     std::to_string(object["character"].value("cloth", -1)));
        // On the street's floor, standing.
        EXPECT_TRUE(object["parent_object"] == 1001 || object["parent_object"] == 1002)
            << object.dump();
        EXPECT_FALSE(object["character"]["sleeping"].get<bool>());
    }
    ASSERT_GE(places.size(), 6u);
    EXPECT_EQ(looks.size(), places.size());
    // Spread from the garden to the playground, not bunched in one place.
    std::sort(places.begin(), places.end());
    EXPECT_LT(places.front(), -150);
    EXPECT_GT(places.back(), 150);
}

TEST(Street, TheDoorsLeadIntoTheHousesAndTheWitchsDoorBackOut) {
    // Scroll to the dwarfs' door (x 90.1) and tap it: the dwarf house.
    GameRun dwarf = Street("door-dwarf",
                           "down 0 1250 300\nmove 0 -4756.7 300 40\nframes 10\nup 0\nframes 5\n"
                           "down 1 w:90.1 w:5.7\nframes 3\nup 1\nframes 400\n");
    EXPECT_EQ(dwarf.State["scene"], 2);
    // Scroll to the witch's door (x -193.3): the witch house; its front door leads back out.
    GameRun witch = Street("door-witch",
                           "down 0 100 300\nmove 0 90000 300 10\nframes 10\nup 0\nframes 5\n"
                           "down 1 w:-193.3 w:5.45\nframes 3\nup 1\nframes 400\n"
                           // Inside, scroll to the front door at the left end, then tap it.
                           "down 3 100 300\nmove 3 1600 300 20\nframes 10\nup 3\nframes 5\n"
                           "down 2 w:-31.6 w:5.65\nframes 3\nup 2\nframes 400\n");
    EXPECT_EQ(witch.State["scene"], 1);
    EXPECT_NEAR(witch.State["camera_x"].get<double>(), -193.9, 0.6) << "back at the witch's house";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A finger and the mouse alike: a quick drag picks up what it pressed, though the first frame's
// move already leaves it (the letter on the bench pressed near its top and dragged up at 15
// pixels a frame; the ball pressed near its right side and dragged right at 30), and the ball
// carried to the right edge scrolls the street, which stops when it is let go.
TEST(Street, QuickDragsPickWhatTheyPressedAndAnEdgeScrollStopsOnRelease) {
    constexpr int kLetter = 1164, kBall = 1165;
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "finger");
        const std::string dir = FreshDir(mouse ? "quick-drag-mouse" : "quick-drag-finger");
        auto down = [&](const char* at) {
            return (mouse ? "mouse down " : "down 0 ") + std::string(at) + "\n";
        };
        auto move = [&](const char* to) {
            return (mouse ? "mouse move " : "move 0 ") + std::string(to) + "\n";
        };
        auto up = [&](const char* at) {
            return (mouse ? "mouse up " + std::string(at) : std::string("up 0")) + "\n";
        };
        const std::string script = "frames 40\n" + down("391 266") + move("391 416 10") + "state " +
                                   dir + "/letter.json\nframes 5\n" + up("391 416") +
                                   "frames 60\n" + down("570 104") + move("1270 104 23") +
                                   "frames 20\nstate " + dir + "/edge.json\n" + up("1270 104") +
                                   "frames 60\n";
        GameRun run = RunGame(dir, script, {"--scene", "1"});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        const nlohmann::json letter = ReadJson(dir + "/letter.json"),
                             edge = ReadJson(dir + "/edge.json");
        EXPECT_GT(ObjectIn(letter, kLetter)["y"].get<double>(), 5.5) << "carried up";
        EXPECT_DOUBLE_EQ(letter["camera_x"].get<double>(), 0.0) << "no scroll";
        const double scrolled = edge["camera_x"].get<double>();
        EXPECT_GT(scrolled, 1.0) << "the ball at the right edge scrolls the street";
        EXPECT_NEAR(ObjectIn(edge, kBall)["x"].get<double>(), scrolled + 630 / kPixelsPerUnit, 0.5)
            << "under the pointer";
        EXPECT_DOUBLE_EQ(run.State["camera_x"].get<double>(), scrolled) << "no glide after";
    }
}

}  // namespace
}  // namespace e2e
