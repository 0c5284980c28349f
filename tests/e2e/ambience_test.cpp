// Rooms are alive: with nobody touching anything, each room's first screenful looks different
// from one second to the next (smoke, sparks, steam, leaves, birds, breathing and blinking people).
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace e2e
