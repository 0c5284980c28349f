// The witch's spider played through the real game: a tap sends it down into the gift bag and it
// comes back up holding a toy; a toy pulled off it is the child's and the spider looks
// empty-handed at once; its next catch sends the one before back into the bag; the room file
// keeps what it holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

constexpr int kSpider = 3900, kBag = 3901;
const std::set<int> kToys = {3902, 3903, 3904};
constexpr double kX = 32.3, kTop = 9.36;
const std::string kSpiderPicture = "art/props/spider/spider.svg";
const std::string kGrabbing = "art/props/spider/spider_grabbing.svg";
// A trip down and back up takes 7 s.
const std::string kTrip = "down 1 " + W(kX) + " " + W(kTop) + "\nframes 3\nup 1\nframes 425\n";

// The toy hanging from the spider in `state`, or 0.
int Caught(const nlohmann::json& state) {
    int caught = 0;
    for (int toy : kToys) {
        const nlohmann::json object = ObjectIn(state, toy);
        if (object["parent_object"] == kSpider) {
            EXPECT_EQ(caught, 0) << "two toys on the spider";
            caught = toy;
        }
    }
    return caught;
}

TEST(Spider, FetchesAToyLetsTheOldOneGoAndKeepsItsCatchAcrossALaunch) {
    const std::string dir = FreshDir("spider");
    std::string script = ScrollTo(0, 26) + "frames 30\nstate " + dir + "/start.json\n" + kTrip +
                         "state " + dir + "/first.json\n";
    // The first catch pulled off and put down on the floor.
    script += "down 2 " + W(kX) + " " + W(8.55) + "\nframes 12\nmove 2 " + W(28.5) + " " + W(1.0) +
              " 15\nup 2\nframes 60\nstate " + dir + "/taken.json\n";
    script += kTrip + "state " + dir + "/second.json\n" + kTrip;
    GameRun run = RunGame(dir, script, {"--scene", "3"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    const nlohmann::json start = ReadJson(dir + "/start.json");
    EXPECT_EQ(Caught(start), 0);
    EXPECT_EQ(ObjectIn(start, kSpider)["sprite"], kSpiderPicture);
    for (int toy : kToys) EXPECT_EQ(ObjectIn(start, toy)["parent_object"], kBag) << toy;

    const nlohmann::json first = ReadJson(dir + "/first.json");
    const int firstToy = Caught(first);
    ASSERT_NE(firstToy, 0) << "back up with a toy";
    EXPECT_EQ(ObjectIn(first, kSpider)["sprite"], kGrabbing);
    EXPECT_NEAR(ObjectIn(first, kSpider)["y"].get<double>(), kTop, 1e-3) << "back under the beam";

    const nlohmann::json taken = ReadJson(dir + "/taken.json");
    EXPECT_EQ(Caught(taken), 0);
    EXPECT_EQ(ObjectIn(taken, kSpider)["sprite"], kSpiderPicture) << "empty-handed again";
    EXPECT_LT(ObjectIn(taken, firstToy)["y"].get<double>(), 3.0) << "down on the floor";

    const nlohmann::json second = ReadJson(dir + "/second.json");
    const int secondToy = Caught(second);
    ASSERT_NE(secondToy, 0);
    EXPECT_NE(secondToy, firstToy) << "the floor's toy is no gift of the bag";
    const int thirdToy = Caught(run.State);
    ASSERT_NE(thirdToy, 0);
    EXPECT_NE(thirdToy, secondToy) << "a toy out of the bag, not the one it held";
    EXPECT_EQ(ObjectIn(run.State, secondToy)["parent_object"], kBag) << "dropped back in";
    EXPECT_EQ(TimesPlayed(run.State, "43"), 3) << "the climbing sound, once a trip";

    // Launched again, the spider still holds its catch.
    GameRun again = RunGame(dir, "frames 30\n", {"--scene", "3"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_EQ(Caught(again.State), thirdToy);
    EXPECT_EQ(ObjectIn(again.State, kSpider)["sprite"], kGrabbing);
    EXPECT_NEAR(ObjectIn(again.State, thirdToy)["y"].get<double>(),
                ObjectIn(run.State, thirdToy)["y"].get<double>(), 0.05);
}

}  // namespace
}  // namespace e2e
