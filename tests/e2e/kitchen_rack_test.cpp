// The kitchen's bottle rack played through the real game: a cordial bottle taken out of the rack
// lies flat on the floor, and put back it lies tilted in the rack's cradles again.
#include <gtest/gtest.h>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// From tools/scenes/kitchen_corner.py.
constexpr int kRack = 2405, kCordial = 2419;
constexpr double kCamera = -29.6, kRackAngle = 60, kOwnAngle = 90;

std::string Carry(double fromX, double fromY, double toX, double toY) {
    return "down 0 " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove 0 " + W(toX) + " " + W(toY) +
           " 20\nframes 10\nup 0\nframes 60\n";
}

TEST(KitchenRack, ABottleLiesTiltedInTheRackAndFlatOnTheFloor) {
    const std::string dir = FreshDir("kitchen-rack");
    const std::string script = "frames 40\n" + ScrollTo(0, kCamera) + "state " + dir +
                               "/racked.json\n" + Carry(-27.5, 7.5, -27.0, 3.0) + "state " + dir +
                               "/floor.json\n" + Carry(-27.0, 3.23, -27.4, 7.8);
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const auto racked = ObjectIn(ReadJson(dir + "/racked.json"), kCordial);
    EXPECT_EQ(racked["parent_object"], kRack);
    EXPECT_NEAR(racked["angle"].get<double>(), kRackAngle, 0.01);
    const auto floor = ObjectIn(ReadJson(dir + "/floor.json"), kCordial);
    EXPECT_NE(floor["parent_object"], kRack);
    EXPECT_NEAR(floor["angle"].get<double>(), kOwnAngle, 0.01);
    const auto back = ObjectIn(run.State, kCordial);
    EXPECT_EQ(back["parent_object"], kRack);
    EXPECT_NEAR(back["angle"].get<double>(), kRackAngle, 0.01);
}

}  // namespace
}  // namespace e2e
