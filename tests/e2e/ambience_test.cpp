// Rooms are alive: with nobody touching anything, each room's first screenful looks different
// from one second to the next (smoke, sparks, steam, leaves, birds, breathing and blinking people).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

TEST(Ambience, EveryRoomAtRestChangesItsPicturesFromOneSecondToTheNext) {
    struct Room {
        const char* Name;
        const char* Scene;
    };
    for (const Room& room :
         {Room{"street", "1"}, Room{"dwarf-house", "2"}, Room{"witch-house", "3"}}) {
        SCOPED_TRACE(room.Name);
        const std::string dir = FreshDir(std::string("ambience-") + room.Name);
        const std::string first = dir + "/first.png", second = dir + "/second.png";
        GameRun run =
            RunGame(dir, "frames 60\nshot " + first + "\nframes 60\nshot " + second + "\n",
                    {"--scene", room.Scene, "--seed", "7"});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        // A good few spots on screen, not one stray pixel.
        EXPECT_GT(ChangedPixels(first, second), 400);
    }
}

TEST(Ambience, TheRoomMotionSettingKeepsRoomsStillOnlyWhenItSaysOff) {
    struct Case {
        const char* Value;
        bool Moves;
        const char* Logged;  // a warning, or ""
    };
    for (const Case& c : {Case{"off", false, ""}, Case{"on", true, ""},
                          Case{"sometimes", true, "neither on nor off"}}) {
        SCOPED_TRACE(c.Value);
        const std::string dir = FreshDir(std::string("ambience-setting-") + c.Value);
        std::filesystem::create_directories(dir + "/data");
        std::ofstream(dir + "/data/settings.json") << R"({"room_motion": ")" << c.Value << R"("})";
        const std::string first = dir + "/first.png", second = dir + "/second.png";
        GameRun run =
            RunGame(dir, "frames 60\nshot " + first + "\nframes 60\nshot " + second + "\n",
                    {"--scene", "2"});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        const long changed = ChangedPixels(first, second);
        if (c.Moves) {
            EXPECT_GT(changed, 400);
        } else {
            EXPECT_EQ(changed, 0);
        }
        if (*c.Logged) EXPECT_NE(run.Output.find(c.Logged), std::string::npos) << run.Output;
    }
}

}  // namespace
}  // namespace e2e
