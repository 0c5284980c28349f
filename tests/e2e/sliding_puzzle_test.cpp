// The playground's sliding puzzle played through the real game: a tile with no gap beside it
// stays, the four taps that put the tiles in order unlock the treasure chest (grey and shut to
// taps before).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

constexpr double kCornerX = 167.595, kCornerY = 8.83, kPitch = 0.695;
constexpr double kPlayground = 163.2;

// The centre of cell `cell` (row-major, 4 by 4).
std::string TapCell(int cell) {
    std::ostringstream out;
    out << "down 2 " << W(kCornerX + (cell % 4) * kPitch) << " "
        << W(kCornerY - (cell / 4) * kPitch) << "\nframes 3\nup 2\nframes 10\n";
    return out.str();
}

const nlohmann::json* Named(const nlohmann::json& state, const std::string& name) {
    for (const auto& object : state["objects"])
        if (object["name"] == name) return &object;
    return nullptr;
}

TEST(SlidingPuzzle, SolvedByFourTapsItUnlocksTheChest) {
    const std::string dir = FreshDir("sliding-puzzle");
    std::string script = "frames 40\n";
    for (double camera = 0; camera < kPlayground - 1e-6;) {
        const double step = std::min(kPlayground - camera, 16.0);
        std::ostringstream drag;
        drag << "down 0 640 560\nmove 0 " << 640 - step * kPixelsPerUnit
             << " 560 12\nframes 10\nup 0\nframes 5\n";
        script += drag.str();
        camera += step;
    }
    // Locked a moment after the room starts: a tap on the chest does nothing.
    script += "frames 200\n" + std::string("down 2 ") + W(169.6) + " " + W(3.2) +
              "\nframes 3\nup 2\nframes 10\nstate " + dir + "/locked.json\n";
    // Tile 14 (cell 10) has no gap beside it; then 11, 14, 10, 11 put every tile in order.
    script += TapCell(10) + "state " + dir + "/stayed.json\n";
    script += TapCell(14) + TapCell(10) + TapCell(11) + TapCell(15) + "frames 200\nstate " + dir +
              "/solved.json\n";
    script += std::string("down 2 ") + W(169.6) + " " + W(3.2) + "\nframes 3\nup 2\nframes 10\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    const nlohmann::json locked = ReadJson(dir + "/locked.json");
    ASSERT_TRUE(Named(locked, "Puzzle chest"));
    EXPECT_EQ((*Named(locked, "Puzzle chest"))["sprite"], "art/props/puzzle/chest_closed.svg");

    const nlohmann::json stayed = ReadJson(dir + "/stayed.json");
    EXPECT_NEAR((*Named(stayed, "Puzzle tile 14"))["x"].get<double>(), kCornerX + 2 * kPitch, 1e-3);

    const nlohmann::json solved = ReadJson(dir + "/solved.json");
    for (int tile : {10, 11, 14}) {
        SCOPED_TRACE(tile);
        const nlohmann::json* node = Named(solved, "Puzzle tile " + std::to_string(tile));
        ASSERT_TRUE(node);
        EXPECT_NEAR((*node)["x"].get<double>(), kCornerX + (tile % 4) * kPitch, 1e-3);
        EXPECT_NEAR((*node)["y"].get<double>(), kCornerY - (tile / 4) * kPitch, 1e-3);
    }
    EXPECT_EQ(std::count(solved["sounds"].begin(), solved["sounds"].end(), "49"), 4);
    EXPECT_EQ(std::count(solved["sounds"].begin(), solved["sounds"].end(), "78"), 0)
        << "the garden tap's drip is not heard at the other end of the street";
    // Unlocked: the chest opens at a tap.
    EXPECT_EQ((*Named(run.State, "Puzzle chest"))["sprite"], "art/props/puzzle/chest_open.svg");
}

}  // namespace
}  // namespace e2e
