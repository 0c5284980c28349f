// Two children at one screen, through the real game in every room: two fingers carry two props at
// once, and two characters at once, each under its own finger; and while one child scrolls the
// room, the prop the other carries stays under that child's finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

struct Thing {
    int ObjectID = 0;
    double X = 0, Y = 0;  // screen pixels from the bottom-left, where a finger takes it
};

std::string Px(double x, double y) {
    std::ostringstream out;
    out << std::lround(x) << " " << std::lround(y);
    return out.str();
}

// The things called `first` and `second` on the screen in `state`, where a finger takes them:
// props where they stand, characters by the body, above the feet.
std::vector<Thing> Named(const nlohmann::json& state, const char* first, const char* second) {
    std::vector<Thing> found;
    for (const char* name : {first, second}) {
        for (const auto& object : state["objects"]) {
            const bool taken = std::any_of(found.begin(), found.end(), [&](const Thing& t) {
                return t.ObjectID == int(object["ObjectID"]);
            });
            const double x = object["screen"][0];
            if (object["name"] != name || taken || x < 20 || x > 1260) continue;
            found.push_back(
                {object["ObjectID"], object["screen"][0],
                 double(object["screen"][1]) + (object.contains("character") ? 70 : 0)});
            break;
        }
    }
    return found;
}

// Screen distance from where `thing` is in `state` to (x, y).
double DistanceTo(const nlohmann::json& state, const Thing& thing, double x, double y,
                  bool character) {
    const nlohmann::json* object = FindObject(state, thing.ObjectID);
    if (!object) return 1e9;
    return std::hypot(double((*object)["screen"][0]) - x,
                      double((*object)["screen"][1]) + (character ? 70 : 0) - y);
}

TEST(TwoChildren, TwoFingersCarryTwoThingsAtOnceAndScrollingDoesNotTearAPropFromItsFinger) {
    struct Case {
        const char* scene;
        const char* first;
        const char* second;
        bool characters;
        // The street has one character in each stretch and the witch lives alone: there the two
        // children take two characters off the tray.
        bool fromTray;
    };
    const Case cases[] = {
        {"1", "play_ball", "letter", false, false}, {"2", "apple", "jug", false, false},
        {"3", "teapot", "spellbook", false, false}, {"2", "Human", "Human", true, false},
        {"1", "Human", "Human", true, true},        {"3", "Human", "Human", true, true}};
    for (const Case& c : cases) {
        const std::string name = std::string("two-children-") + c.scene +
                                 (c.characters ? "c" : "p") + (c.fromTray ? "t" : "");
        const std::string dir = FreshDir(name);
        const std::string start = "frames 30\n" + (c.fromTray ? kTapTrayOpen + kTrayWalk : "");
        GameRun look = RunGame(dir, start, {"--scene", c.scene});
        ASSERT_EQ(look.ExitStatus, 0) << look.Output;
        const std::vector<Thing> two = Named(look.State, c.first, c.second);
        ASSERT_EQ(two.size(), 2u) << name;
        const Thing &a = two[0], &b = two[1];
        // Each carried 120 pixels to the side and held there while the snapshot is taken.
        const double ax = a.X + (a.X < 640 ? 120 : -120), bx = b.X + (b.X < 640 ? 120 : -120);
        // Off the tray, high enough to be let go in the room, not back on the shelf.
        const double lift = c.fromTray ? 200 : 30;
        const double ay = a.Y + lift, by = b.Y + lift;
        GameRun run =
            RunGame(dir,
                    start + "down 0 " + Px(a.X, a.Y) + "\ndown 1 " + Px(b.X, b.Y) +
                        "\nframes 15\nmove 0 " + Px(ax, ay) + " 10\nmove 1 " + Px(bx, by) +
                        " 10\nframes 3\nstate " + dir + "/both.json\nup 0\nup 1\nframes 40\n",
                    {"--scene", c.scene});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        const nlohmann::json both = ReadJson(dir + "/both.json");
        EXPECT_LT(DistanceTo(both, a, ax, ay, c.characters), 90) << name;
        EXPECT_LT(DistanceTo(both, b, bx, by, c.characters), 90) << name;
        // Both were put down where they were carried, not back where they came from.
        EXPECT_GT(DistanceTo(run.State, a, a.X, a.Y, c.characters), 40) << name;
        EXPECT_GT(DistanceTo(run.State, b, b.X, b.Y, c.characters), 40) << name;

        // One child holds a, the other drags the room along the top of the screen.
        const std::string again = FreshDir(name + "-scroll");
        GameRun scroll =
            RunGame(again,
                    start + "down 0 " + Px(a.X, a.Y) + "\nframes 15\nmove 0 " + Px(ax, ay) +
                        " 10\ndown 1 900 650\nmove 1 500 650 12\n" + "frames 2\nstate " + again +
                        "/scrolled.json\nup 1\nup 0\n" + "frames 40\n",
                    {"--scene", c.scene});
        ASSERT_EQ(scroll.ExitStatus, 0) << scroll.Output;
        const nlohmann::json scrolled = ReadJson(again + "/scrolled.json");
        EXPECT_GT(double(scrolled["camera_x"]), 3) << name << ": the room did not scroll";
        EXPECT_LT(DistanceTo(scrolled, a, ax, ay, c.characters), 90) << name;
    }
}

}  // namespace
}  // namespace e2e
