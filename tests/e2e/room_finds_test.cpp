// The little things to find in each room's quiet stretches, played through the real game: a tap
// makes each wobble, sound and show its other look (the snail in its shell, the mouse gone into
// its hole, the butterfly's wings folded), and the next tap brings it back.
#include <gtest/gtest.h>

#include <string>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

TEST(RoomFinds, EachRoomsFindAnswersATapWithAWobbleASoundAndItsOtherLook) {
    struct Case {
        const char* Scene;
        int Find;           // its ObjectID
        double X, Y;        // a point on it
        const char* Sound;  // the effect a tap plays
        const char* Shown;  // its picture, and the one a tap brings
        const char* Other;
    };
    const Case cases[] = {
        {"1", 1801, 124.0, 2.93, "72", "art/props/finds/snail.svg",
         "art/props/finds/snail_shell.svg"},
        {"2", 2801, 30.5, 3.6, "52", "art/props/finds/mouse_hole_peeking.svg",
         "art/props/finds/mouse_hole.svg"},
        {"3", 3801, 16.5, 3.43, "42", "art/props/finds/butterfly.svg",
         "art/props/finds/butterfly_folded.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("scene ") + c.Scene);
        const std::string dir = FreshDir(std::string("room-finds-") + c.Scene);
        const std::string tap = "down 1 " + W(c.X) + " " + W(c.Y) + "\nframes 2\nup 1\nframes 8\n";
        const std::string script = "frames 40\n" + ScrollTo(0, c.X - 2) + "frames 20\n" + tap +
                                   "state " + dir + "/tapped.json\nframes 40\nshot " + dir +
                                   "/find.png\n" + tap + "frames 40\n";
        const GameRun run = RunGame(dir, script, {"--scene", c.Scene});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        const nlohmann::json tapped = ReadJson(dir + "/tapped.json");
        const nlohmann::json find = ObjectIn(tapped, c.Find);
        EXPECT_EQ(find["sprite"], c.Other);
        EXPECT_NE(find["scale_x"].get<double>(), 1.0) << "it wobbles";
        EXPECT_TRUE(Heard(tapped, c.Sound));
        EXPECT_EQ(ObjectIn(run.State, c.Find)["sprite"], c.Shown) << "a second tap brings it back";
        EXPECT_EQ(ObjectIn(run.State, c.Find)["scale_x"].get<double>(), 1.0);
    }
}

}  // namespace
}  // namespace e2e
