// How the game spends its frames, played through the real game: a room at rest, with nothing
// moving by itself, is not drawn again until something changes, a tap wakes it at once, and every
// door opens into a playable room within 3.5 s (210 frames of 1/60 s) of the tap.
#include <gtest/gtest.h>

#include "frame_layout.h"
#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

nlohmann::json Snapshot(const std::string& path) {
    nlohmann::json state = ReadJson(path);
    EXPECT_TRUE(state.is_object()) << path << " was not written";
    return state;
}

long long Frames(const nlohmann::json& state, const char* what) {
    return state["frames"][what].get<long long>();
}

TEST(Pacing, ARoomAtRestDrawsNothingUntilATapWakesIt) {
    const std::string dir = FreshDir("pacing-rest");
    // With rooms keeping still (nothing moving by itself), the street entered at once settles
    // within its first second.
    StillRooms(dir);
    GameRun run = RunGame(dir,
                          "frames 60\nstate " + dir + "/settled.json\nframes 60\nstate " + dir +
                              "/rested.json\ndown 0 640 200\nframes 1\nstate " + dir +
                              "/tapped.json\nup 0\nframes 2\n",
                          {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json settled = Snapshot(dir + "/settled.json");
    const nlohmann::json rested = Snapshot(dir + "/rested.json");
    const nlohmann::json tapped = Snapshot(dir + "/tapped.json");
    EXPECT_GT(Frames(settled, "drawn"), 0);
    EXPECT_EQ(Frames(settled, "drawn") + Frames(settled, "skipped"), 60);
    // A whole second at rest: not one frame drawn, every one left out.
    EXPECT_EQ(Frames(rested, "drawn"), Frames(settled, "drawn"));
    EXPECT_EQ(Frames(rested, "skipped"), Frames(settled, "skipped") + 60);
    // The finger's first frame is drawn.
    EXPECT_EQ(Frames(tapped, "drawn"), Frames(rested, "drawn") + 1);
    EXPECT_EQ(Frames(tapped, "skipped"), Frames(rested, "skipped"));
}

TEST(Pacing, EveryDoorOpensIntoAPlayableSceneWithinThreeAndAHalfSeconds) {
    const FrameLayout& layout = ShownLayout();
    const std::string dir = FreshDir("pacing-doors");
    // A tap ends 3 frames after the finger lifts, the frame that starts the change: a second
    // later the change runs; 3.5 s after the lift the new scene takes touches.
    auto through = [&dir](const std::string& tap, const std::string& name) {
        return tap + "frames 57\nstate " + dir + "/" + name + "-changing.json\nframes 150\nstate " +
               dir + "/" + name + ".json\n";
    };
    const std::string toLeftEnd = "down 1 100 560\nmove 1 90000 560 10\nframes 5\nup 1\nframes 5\n";
    auto tapWorld = [](double x, double y) {
        return "down 0 " + W(x) + " " + W(y) + "\nframes 3\nup 0\nframes 3\n";
    };
    struct Door {
        const char* name;
        int scene;  // where it leads
        bool title;
    };
    const Door doors[] = {
        {"start", 1, false},       {"dwarf-house", 2, false},       {"street-from-dwarf", 1, false},
        {"witch-house", 3, false}, {"street-from-witch", 1, false}, {"title", -1, true}};
    const std::string script =
        "frames 200\n" + through(TapAt(layout.Start), "start") +
        through(TapAt(layout.Navi[4]) + TapAt(layout.DwarfDoor), "dwarf-house") +
        through(toLeftEnd + tapWorld(-49, 5.7), "street-from-dwarf") +
        through(TapAt(layout.Navi[0]) + TapAt(layout.WitchDoor), "witch-house") +
        through(toLeftEnd + tapWorld(-31.6, 5.65), "street-from-witch") +
        through(TapAt(layout.Home), "title");
    GameRun run = RunGame(dir, script);
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    for (const Door& door : doors) {
        SCOPED_TRACE(door.name);
        const nlohmann::json changing = Snapshot(dir + "/" + door.name + "-changing.json");
        EXPECT_TRUE(changing["frame"]["loading"].get<bool>() ||
                    changing["frame"]["loading_screen"].get<bool>());
        const nlohmann::json in = Snapshot(dir + "/" + door.name + ".json");
        EXPECT_EQ(in["scene"], door.scene);
        EXPECT_FALSE(in["frame"]["loading"].get<bool>());
        EXPECT_FALSE(in["frame"]["loading_screen"].get<bool>());
        EXPECT_EQ(in["frame"]["title"].get<bool>(), door.title);
    }
}

}  // namespace
}  // namespace e2e
