// Cooking played through the real game: the carrots in the pot over the dwarfs' fire roast two
// seconds after the room opens, a sausage put into the pot roasts two seconds later, and the full
// pot bubbles over the fire. What the kitchen made stays made across launches.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// From tools/scenes/build_scenes.py.
constexpr int kPot = 2212, kPotRim = 1702, kCarrots = 2213, kLid = 2214, kSausage = 2215;
constexpr int kLog = 2242, kOtherLog = 2241;
// The log by the hearth (its middle), and the hearth's flames.
constexpr double kLogX = -37.6, kLogY = 2.71, kFireX = -35.0, kFireY = 4.1;
constexpr double kCamera = -29.6, kSausageX = -33.2, kSausageY = 7.44, kPotX = -35.3, kPotY = 5.6;
// From tools/scenes/kitchen_corner.py: a glass and the juice on the sideboard.
constexpr int kGlass = 2411;
constexpr double kGlassX = -28.95, kJuiceX = -27.6;

// The sausage carried from the lintel into the pot.
std::string SausageIntoThePot() {
    return "down 0 " + W(kSausageX) + " " + W(kSausageY) + "\nframes 12\nmove 0 " + W(kPotX) + " " +
           W(kPotY) + " 20\nframes 10\nup 0\nframes 20\n";
}

std::string Sprite(const nlohmann::json& state, int id) {
    return ObjectIn(state, id)["sprite"].get<std::string>();
}

TEST(KitchenCooking, FoodInThePotOverTheFireRoastsAfterTwoSeconds) {
    const std::string dir = FreshDir("kitchen-cooking");
    const std::string script = "frames 40\n" + ScrollTo(0, kCamera) + SausageIntoThePot() +
                               "state " + dir + "/in_pot.json\nframes 120\nshot " + dir +
                               "/cooked.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json inPot = ReadJson(dir + "/in_pot.json");
    EXPECT_EQ(Sprite(inPot, kCarrots), "art/props/kitchen/carrots_cooked.svg");
    EXPECT_EQ(ObjectIn(inPot, kSausage)["parent_object"], kPot);
    EXPECT_EQ(Sprite(inPot, kSausage), "art/props/dwarfhouse/sausage.svg") << "not yet";
    EXPECT_EQ(Sprite(run.State, kSausage), "art/props/kitchen/sausage_cooked.svg");
    // The full pot over the fire stews: its bubbling is heard from the room's start.
    const auto& sounds = inPot["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "31"), sounds.end()) << sounds.dump();
}

TEST(KitchenCooking, WhatTheKitchenMadeIsAsItWasLeftAfterARelaunch) {
    const std::string dir = FreshDir("kitchen-relaunch");
    // The sausage goes into the pot, the lid from the lintel onto it, a log into the fire and
    // juice into a glass; the game closes once both carrots and sausage have roasted.
    const std::string play =
        "frames 40\n" + ScrollTo(0, kCamera) + SausageIntoThePot() + "down 0 " + W(-37.0) + " " +
        W(7.5) + "\nframes 12\nmove 0 " + W(kPotX) + " " + W(6.3) +
        " 20\nframes 10\nup 0\nframes 40\nshot " + dir + "/lid_on.png\n" + "down 0 " + W(kLogX) +
        " " + W(kLogY) + "\nframes 12\nmove 0 " + W(kFireX) + " " + W(kFireY) +
        " 20\nframes 10\nup 0\nframes 10\ndown 0 " + W(kJuiceX) + " " + W(5.9) +
        "\nframes 12\nmove 0 " + W(kGlassX) + " " + W(5.2) + " 20\nframes 50\nmove 0 " +
        W(kJuiceX) + " " + W(5.9) + " 10\nframes 5\nup 0\nframes 90\n";
    GameRun first = RunGame(dir, play, {"--scene", "2"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    ASSERT_EQ(Sprite(first.State, kSausage), "art/props/kitchen/sausage_cooked.svg");
    // The lid sits on the pot's rim, drawn in front of what is in the pot.
    const auto lid = ObjectIn(first.State, kLid);
    EXPECT_EQ(lid["parent_object"], kPot);
    EXPECT_EQ(lid["parent_base"], kPotRim);
    EXPECT_EQ(lid["sorting_layer"], "Selection");
    // The log burnt up.
    EXPECT_EQ(FindObject(first.State, kLog), nullptr);

    // Started again and looked at before a pot could roast anything: all is as it was left.
    GameRun second = RunGame(dir,
                             "frames 40\n" + ScrollTo(0, kCamera) + "shot " + dir +
                                 "/relaunched.png\nstate " + dir + "/relaunched.json\n",
                             {"--scene", "2"});
    ASSERT_EQ(second.ExitStatus, 0) << second.Output;
    const nlohmann::json atOnce = ReadJson(dir + "/relaunched.json");
    EXPECT_EQ(Sprite(atOnce, kCarrots), "art/props/kitchen/carrots_cooked.svg");
    EXPECT_EQ(Sprite(atOnce, kSausage), "art/props/kitchen/sausage_cooked.svg");
    EXPECT_EQ(ObjectIn(atOnce, kLid)["parent_base"], kPotRim);
    EXPECT_EQ(FindObject(atOnce, kLog), nullptr) << "burnt for good";
    EXPECT_NE(FindObject(atOnce, kOtherLog), nullptr);
    const SDL_Color juice = ColourAt(dir + "/relaunched.png", kCamera, kGlassX, 5.6);
    EXPECT_GT(juice.r, juice.b + 80) << int(juice.r) << "," << int(juice.g) << "," << int(juice.b);
    const nlohmann::json looks = ReadJson(second.DataDir() + "/airenfang.looks")["looks"];
    EXPECT_EQ(looks[std::to_string(kCarrots)]["cooked"], true) << looks.dump();
    EXPECT_EQ(looks[std::to_string(kGlass)]["drink"].size(), 4u) << looks.dump();
}

}  // namespace
}  // namespace e2e
