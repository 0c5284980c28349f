/*
 * Plays short scripts through the game and takes screen positions out of the state snapshots they
 * leave. Each run feeds the next: the title gives the start button, pressing it gives the street's
 * bar, and pressing the bar gives the doors. A lookup that finds nothing records a test failure
 * and yields the point (0, 0), so the search still goes on.
 */
#include "frame_layout.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "game_run.h"

namespace e2e {

Point ButtonIn(const nlohmann::json& state, const std::string& name, int n) {
    for (const auto& button : state["buttons"]) {
        // The count drops only on a name match, as && skips it otherwise: with n = 2 two matches
        // pass by and the third is returned.
        if (button["name"] == name && n-- == 0)
            return {button["x"].get<double>(), button["y"].get<double>()};
    }
    ADD_FAILURE() << "no button " << name << " shown: " << state["buttons"].dump();
    return {};
}

Point ObjectOnScreen(const nlohmann::json& state, const std::string& name) {
    for (const auto& object : state["objects"]) {
        if (object["name"] == name)
            return {object["screen"][0].get<double>(), object["screen"][1].get<double>()};
    }
    ADD_FAILURE() << "no object " << name << " in the snapshot";
    return {};
}

std::string TapAt(Point at, int finger) {
    const std::string f = std::to_string(finger);
    return "down " + f + " " + std::to_string(at.X) + " " + std::to_string(at.Y) +
           "\nframes 3\nup " + f + "\nframes 3\n";
}

namespace {

nlohmann::json ReadSnapshot(const std::string& path) {
    std::ifstream in(path);
    // With exceptions off, a missing or broken file parses to a discarded value, which the check
    // below reports with its path.
    nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    EXPECT_TRUE(state.is_object()) << path;
    return state;
}

FrameLayout FindLayout() {
    FrameLayout layout;
    // Each test runs in a process of its own, side by side with others.
    const std::string pid = std::to_string(getpid());
    auto fresh = [&pid](const char* name) { return FreshDir(std::string(name) + "-" + pid); };
    // The title, once the logo has gone.
    const std::string titleDir = fresh("layout-title");
    GameRun title = RunGame(titleDir, "frames 200\n");
    EXPECT_EQ(title.ExitStatus, 0) << title.Output;
    layout.Start = ButtonIn(title.State, "Start");
    // A room entered at once shows the home button.
    GameRun room = RunGame(fresh("layout-room"), "frames 2\n", {"--scene", "2"});
    layout.Home = ButtonIn(room.State, "HomeButton");
    // The street, its bar open, then at the dwarfs' and at the witch's door.
    const std::string dir = fresh("layout-street");
    GameRun street = RunGame(
        dir, "frames 200\n" + TapAt(layout.Start) + "frames 200\nstate " + dir + "/open.json\n");
    EXPECT_EQ(street.ExitStatus, 0) << street.Output;
    const nlohmann::json open = ReadSnapshot(dir + "/open.json");
    for (int i = 0; i < 6; ++i) layout.Navi[size_t(i)] = ButtonIn(open, "Navi", i);
    // A second run, because the bar's positions are known only once the first has ended; it
    // repeats the same steps to reach the street.
    GameRun doors = RunGame(dir, "frames 200\n" + TapAt(layout.Start) + "frames 200\n" +
                                     TapAt(layout.Navi[4]) + "state " + dir + "/dwarf.json\n" +
                                     TapAt(layout.Navi[0]) + "state " + dir + "/witch.json\n");
    layout.DwarfDoor = ObjectOnScreen(ReadSnapshot(dir + "/dwarf.json"), "Exit dwarf_house");
    layout.WitchDoor = ObjectOnScreen(ReadSnapshot(dir + "/witch.json"), "Exit witch_house");
    return layout;
}

}  // namespace

const FrameLayout& ShownLayout() {
    // Found on the first call and kept for the process, so a failed lookup is reported only in the
    // test that asked first.
    static const FrameLayout layout = FindLayout();
    return layout;
}

}  // namespace e2e
