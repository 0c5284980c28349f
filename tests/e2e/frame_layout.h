#pragma once
// Where the frame's buttons and the street's doors are on the 1280x720 screen, read from the
// game's own state snapshots (so tests press what the game shows, wherever its layout puts it).
#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace e2e {

// Screen pixels from the bottom-left, as scripts count them.
struct Point {
    double X = 0;
    double Y = 0;
};

struct FrameLayout {
    Point Start;                // the title's start button
    Point Home;                 // the home button
    std::array<Point, 6> Navi;  // the navigation bar's buttons, left to right
    Point DwarfDoor;            // the street's door into the dwarf house, seen from target 4
    Point WitchDoor;            // the street's door into the witch house, seen from target 0
};

// The layout, found once by short headless runs through the title into the street.
const FrameLayout& ShownLayout();

// The centre of the `n`-th shown button called `name` in `state`; fails the test when absent.
Point ButtonIn(const nlohmann::json& state, const std::string& name, int n = 0);
// The screen position of the interactive object called `name` in `state`.
Point ObjectOnScreen(const nlohmann::json& state, const std::string& name);

// Script lines: a short tap at `at` by finger `finger`, and the frames after it.
std::string TapAt(Point at, int finger = 0);

}  // namespace e2e
