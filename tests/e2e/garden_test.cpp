// The garden's vegetable patch played through the real game: a seed put in a seed spot, covered
// with a tap and watered with the watering can grows through its pictures into the vegetable,
// which is pulled out to harvest it; and a relaunch in the middle of the growing keeps how far
// it has grown. Objects are named by their ObjectIDs from tools/scenes/build_scenes.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

constexpr double kGardenX = -170.5;  // the camera at the garden
constexpr int kCan = 1127;
// Where the can stands at first, and where it lands when put back there (on the bed's edge).
constexpr double kCanX = -164.2, kCanY = 1.37, kCanBackY = 2.57;
constexpr int kGrownSweetPotato = 303, kGrownCarrot = 304;
constexpr int kHarvestedSweetPotato = 305,
              kHarvestedCarrot = 306;  // the harvested vegetables' templates

struct Crop {
    const char* What;
    int Seed;
    double SeedX, SeedY;
    int Spot;
    double SpotX, SpotY;
    int Waterings;  // one per growth picture, and one more for the vegetable
    int Grown, Harvested;
};

// clang-format off
const Crop kCarrot{"carrot", 1132, -167.7, 2.805, 1129, -168.8, 2.83, 4, kGrownCarrot,
                   kHarvestedCarrot};
const Crop kSweet{"sweet potato", 1131, -169.9, 2.805, 1130, -166.6, 2.83, 3,
                  kGrownSweetPotato, kHarvestedSweetPotato};
// clang-format on

// Drags the sky to the garden, holding still before letting go so that the street does not
// glide on.
std::string ToGarden() {
    std::ostringstream out;
    out << "frames 40\n";
    for (double camera = 0; camera > kGardenX + 1e-6;) {
        const double step = std::max(kGardenX - camera, -16.0);
        out << "down 0 640 560\nmove 0 " << 640 - step * kPixelsPerUnit
            << " 560 12\nframes 10\nup 0\nframes 5\n";
        camera += step;
    }
    out << "frames 20\n";
    return out.str();
}

std::string Tap(double x, double y) {
    return "down 2 " + W(x) + " " + W(y) + "\nframes 3\nup 2\nframes 20\n";
}

// The can picked up from where it stands (at height `canY`) and held with its spout over the spot
// for `seconds`, then put back down beside the bed.
std::string Water(const Crop& crop, double seconds, double canY) {
    return "down 1 " + W(kCanX) + " " + W(canY) + "\nframes 12\nmove 1 " + W(crop.SpotX + 0.83) +
           " " + W(crop.SpotY + 1.3) + " 20\nframes " + std::to_string(int(seconds * 60)) +
           "\nmove 1 " + W(kCanX) + " " + W(kCanY) + " 20\nframes 5\nup 1\nframes 60\n";
}

// Seed into the spot, a tap to cover it.
std::string Plant(const Crop& crop) {
    return DragTo(1, crop.SeedX, crop.SeedY, crop.SpotX, crop.SpotY + 0.2) +
           Tap(crop.SpotX + 0.35, crop.SpotY - 0.1);
}

std::vector<nlohmann::json> ObjectsOfTemplate(const nlohmann::json& state, int prefab) {
    std::vector<nlohmann::json> found;
    for (const auto& object : state["objects"])
        if (object["PrefabID"] == prefab) found.push_back(object);
    return found;
}

// The records of the street's room file, through the save tool.
nlohmann::json RoomRecords(const GameRun& run) {
    std::string dump;
    EXPECT_EQ(RunProgram({TALETOWN_AUTHOR_EXE, "save", "dump", run.DataDir() + "/longscene"}, dump),
              0)
        << dump;
    const nlohmann::json file = nlohmann::json::parse(dump, nullptr, false);
    if (!file.is_object()) return nlohmann::json::array();
    return file["typed"]["records"];
}

const nlohmann::json* ObjectOfTemplate(const nlohmann::json& state, int prefab) {
    for (const auto& object : state["objects"])
        if (object["PrefabID"] == prefab) return &object;
    return nullptr;
}

TEST(Garden, SeedsPlantedCoveredAndWateredGrowIntoVegetablesThatAreHarvested) {
    const std::string dir = FreshDir("garden-harvest");
    std::string script = ToGarden();
    for (const Crop* crop : {&kCarrot, &kSweet}) {
        script += Plant(*crop);
        // One watering short of the vegetable: the last picture shows.
        script +=
            Water(*crop, 2.0 * (crop->Waterings - 1) + 0.8, crop == &kCarrot ? kCanY : kCanBackY);
        const std::string at = dir + "/" + std::to_string(crop->Seed);
        script += "state " + at + "_growing.json\n";
        script += Water(*crop, 2.8, kCanBackY);
        script += "state " + at + "_grown.json\nshot " + at + ".png\n";
        // Pulled out and laid on the path in front of the bed.
        script +=
            DragTo(1, crop->SpotX - 0.2, crop->SpotY + 0.35, crop->SpotX, 1.2) + "frames 200\n";
    }
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    std::multiset<int> ids;
    for (const auto& object : run.State["objects"]) ids.insert(object["ObjectID"].get<int>());
    for (const Crop* crop : {&kCarrot, &kSweet}) {
        SCOPED_TRACE(crop->What);
        const std::string at = dir + "/" + std::to_string(crop->Seed);
        const nlohmann::json growing = ReadJson(at + "_growing.json");
        EXPECT_FALSE(ObjectOfTemplate(growing, crop->Grown)) << "not grown one watering early";
        EXPECT_EQ(ObjectIn(growing, crop->Seed)["parent_object"], crop->Spot);
        EXPECT_EQ(ObjectIn(growing, crop->Spot)["sprite"],
                  "art/props/garden/seed_spot_covered.svg");

        const nlohmann::json grown = ReadJson(at + "_grown.json");
        const nlohmann::json* plant = ObjectOfTemplate(grown, crop->Grown);
        ASSERT_TRUE(plant) << "the last watering grows the vegetable";
        EXPECT_NEAR((*plant)["x"].get<double>(), crop->SpotX, 0.3);

        // Harvested: the vegetable shows its pulled-out look and saves as the harvested one, the
        // seed is used up.
        EXPECT_FALSE(FindObject(run.State, crop->Seed)) << "the seed is used up";
        const nlohmann::json* harvested = ObjectOfTemplate(run.State, crop->Harvested);
        ASSERT_TRUE(harvested);
        EXPECT_EQ((*harvested)["ObjectID"], (*plant)["ObjectID"]);
        EXPECT_NE((*harvested)["ObjectID"], 0);
        EXPECT_LT((*harvested)["y"].get<double>(), crop->SpotY) << "put down in front of the bed";
    }
    for (const Crop* crop : {&kCarrot, &kSweet}) {
        const nlohmann::json* harvested = ObjectOfTemplate(run.State, crop->Harvested);
        if (harvested) EXPECT_EQ(ids.count((*harvested)["ObjectID"].get<int>()), 1u);
    }

    // The room file keeps both harvested vegetables and no seed.
    const nlohmann::json saved = RoomRecords(run);
    ASSERT_TRUE(saved.is_array());
    std::multiset<int> prefabs;
    std::set<int> savedIds;
    for (const auto& record : saved) {
        prefabs.insert(record["PrefabID"].get<int>());
        savedIds.insert(record["ObjectID"].get<int>());
    }
    EXPECT_EQ(prefabs.count(kHarvestedCarrot), 1u);
    EXPECT_EQ(prefabs.count(kHarvestedSweetPotato), 1u);
    EXPECT_FALSE(savedIds.contains(kCarrot.Seed));
    EXPECT_FALSE(savedIds.contains(kSweet.Seed));
    EXPECT_EQ(savedIds.size(), saved.size()) << "every ObjectID once";
}

TEST(Garden, ARelaunchInTheMiddleOfTheGrowingKeepsHowFarTheSeedHasGrown) {
    const std::string dir = FreshDir("garden-relaunch");
    const std::string toGarden = ToGarden();
    // Two of the carrot's four waterings, then the game is closed.
    GameRun first =
        RunGame(dir, toGarden + Plant(kCarrot) + Water(kCarrot, 4.8, kCanY), {"--scene", "1"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    ASSERT_FALSE(ObjectOfTemplate(first.State, kGrownCarrot));
    // Back again: two more waterings bring the carrot (from the start it would take four).
    GameRun second = RunGame(dir, toGarden + Water(kCarrot, 4.8, kCanBackY), {"--scene", "1"});
    ASSERT_EQ(second.ExitStatus, 0) << second.Output;
    EXPECT_EQ(ObjectIn(second.State, kCarrot.Spot)["sprite"],
              "art/props/garden/seed_spot_covered.svg");
    EXPECT_EQ(ObjectIn(second.State, kCarrot.Seed)["parent_object"], kCarrot.Spot);
    EXPECT_TRUE(ObjectOfTemplate(second.State, kGrownCarrot)) << second.State.dump();
}

TEST(Garden, CornGrowsWithItsCobsAgainAfterARelaunchAndVanishesOnceEveryCobIsPicked) {
    const Crop corn{"corn", 1134, -175.2, 2.805, 1133, -171.0, 2.83, 4, 0, 0};
    constexpr int kCornPlant = 308, kCob = 309;
    const std::string dir = FreshDir("garden-corn");
    GameRun first =
        RunGame(dir, ToGarden() + Plant(corn) + Water(corn, 8.8, kCanY), {"--scene", "1"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    ASSERT_EQ(ObjectsOfTemplate(first.State, kCornPlant).size(), 1u);
    ASSERT_EQ(ObjectsOfTemplate(first.State, kCob).size(), 3u);

    // Back again: the corn stands in its spot with three cobs; each is picked and laid on the
    // path in front of the bed.
    std::string script = ToGarden() + "state " + dir + "/back.json\n";
    const struct { double X, Y; } cobsAt[] = {{-171.49, 4.02}, {-170.95, 4.48}, {-171.47, 4.92}};
    for (size_t i = 0; i < 3; ++i)
        script += DragTo(1, cobsAt[i].X, cobsAt[i].Y, -172.0 + 0.8 * double(i), 1.2);
    GameRun second = RunGame(dir, script + "frames 120\n", {"--scene", "1"});
    ASSERT_EQ(second.ExitStatus, 0) << second.Output;
    const nlohmann::json back = ReadJson(dir + "/back.json");
    ASSERT_EQ(ObjectsOfTemplate(back, kCornPlant).size(), 1u) << "grown anew after the relaunch";
    ASSERT_EQ(ObjectsOfTemplate(back, kCob).size(), 3u);

    EXPECT_TRUE(ObjectsOfTemplate(second.State, kCornPlant).empty()) << "gone once all are picked";
    EXPECT_FALSE(FindObject(second.State, corn.Seed)) << "the seed is used up";
    const std::vector<nlohmann::json> cobs = ObjectsOfTemplate(second.State, kCob);
    ASSERT_EQ(cobs.size(), 3u);
    std::set<int> cobIds;
    for (const auto& cob : cobs) {
        cobIds.insert(cob["ObjectID"].get<int>());
        EXPECT_LT(cob["y"].get<double>(), corn.SpotY) << "laid on the path: " << cob.dump();
    }
    EXPECT_EQ(cobIds.size(), 3u) << "each cob its own ObjectID";
    // The picked cobs are saved, the plant is not.
    std::multiset<int> savedPrefabs;
    for (const auto& record : RoomRecords(second))
        savedPrefabs.insert(record["PrefabID"].get<int>());
    EXPECT_EQ(savedPrefabs.count(kCob), 3u);
    EXPECT_EQ(savedPrefabs.count(kCornPlant), 0u);
}

TEST(Garden, ASpadeRestingWithItsBladeOnASeedSpotTurnsItOverEveryTwoSeconds) {
    const std::string dir = FreshDir("garden-spade");
    // The bed's spade laid on the left spot; 4 s later it has turned it over twice more.
    const std::string script = ToGarden() + "down 1 " + W(-162.4) + " " + W(1.52) +
                               "\nframes 12\nmove 1 " + W(kCarrot.SpotX) + " " + W(2.75) +
                               " 30\nframes 10\nup 1\nframes 30\nstate " + dir +
                               "/landed.json\nframes 240\n";
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json landed = ReadJson(dir + "/landed.json");
    EXPECT_EQ(TimesPlayed(run.State, "69") - TimesPlayed(landed, "69"), 2);
    EXPECT_EQ(ObjectIn(landed, kCarrot.Spot)["sprite"], ObjectIn(run.State, kCarrot.Spot)["sprite"])
        << "turned over and back";
}

TEST(Garden, TheGardensSmallThingsPlayOnTheirProps) {
    const std::string dir = FreshDir("garden-effects");
    constexpr int kSunflower = 1140, kTulips = 1145, kButterfly = 1144;
    constexpr int kSweetPotatoSeed = 301, kCarrotSeed = 302, kCornSeed = 307;
    std::string script = ToGarden() + "state " + dir + "/start.json\n";
    // Four taps on the sack: three seed packets, then no more.
    for (int i = 0; i < 4; ++i) script += Tap(-179.2, 1.8) + "frames 40\n";
    // A packet taken out of the seed box and laid on the path.
    script += DragTo(1, -167.62, 2.4, -166.2, 1.0);
    // The sunflower tapped: open for a moment, then a bud again.
    script += Tap(-162.2, 3.6) + "state " + dir + "/open.json\nframes 150\nstate " + dir +
              "/closed.json\n";
    // The tulips tapped twice.
    script += Tap(-176.7, 3.2) + Tap(-176.7, 3.2);
    // A seed packet held up opens; put down, it is shut again.
    script += "down 1 " + W(kSweet.SeedX) + " " + W(2.805) + "\nframes 12\nmove 1 " +
              W(kSweet.SeedX) + " " + W(3.6) + " 10\nframes 5\nstate " + dir +
              "/held.json\nmove 1 " + W(kSweet.SeedX) + " " + W(2.805) + " 10\nup 1\nframes 60\n";
    // The garden tap turned on.
    script += Tap(-164.95, 3.6);
    GameRun run = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json start = ReadJson(dir + "/start.json");

    // The sack: three packets of sweet potato or corn, each its own new object.
    const auto made = [&](const nlohmann::json& state) {
        std::set<int> ids;
        for (int prefab : {kSweetPotatoSeed, kCornSeed})
            for (const auto& seed : ObjectsOfTemplate(state, prefab))
                ids.insert(seed["ObjectID"].get<int>());
        return ids;
    };
    std::set<int> fromSack = made(run.State);
    for (int id : made(start)) fromSack.erase(id);
    EXPECT_EQ(fromSack.size(), 3u);
    EXPECT_FALSE(fromSack.contains(0));
    EXPECT_EQ(TimesPlayed(run.State, "25"), 3);

    // The box: the packet taken shows and is a room object; a hidden one waits in its slot.
    std::vector<nlohmann::json> inBox, taken;
    for (const auto& seed : ObjectsOfTemplate(run.State, kCarrotSeed)) {
        if (seed["ObjectID"] == 0)
            inBox.push_back(seed);
        else if (seed["ObjectID"] != kCarrot.Seed)
            taken.push_back(seed);
    }
    EXPECT_EQ(inBox.size(), 2u) << "both slots full";
    for (const auto& seed : inBox) EXPECT_FALSE(seed["shown"].get<bool>());
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(taken[0]["shown"].get<bool>());
    EXPECT_LT(taken[0]["y"].get<double>(), 1.5) << "on the path";

    // The sunflower.
    EXPECT_FALSE(ObjectIn(ReadJson(dir + "/open.json"), kSunflower)["shown"].get<bool>())
        << "the bud gives way to the open flower";
    EXPECT_TRUE(ObjectIn(ReadJson(dir + "/closed.json"), kSunflower)["shown"].get<bool>());
    EXPECT_EQ(TimesPlayed(run.State, "42"), 1);

    // The tulips: red, yellow, pink.
    EXPECT_EQ(ObjectIn(start, kTulips)["sprite"], "art/props/garden/tulips_red.svg");
    EXPECT_EQ(ObjectIn(run.State, kTulips)["sprite"], "art/props/garden/tulips_pink.svg");

    // The packet.
    EXPECT_EQ(ObjectIn(ReadJson(dir + "/held.json"), kSweet.Seed)["sprite"],
              "art/props/garden/seed_sweet_potato_open.svg");
    EXPECT_EQ(ObjectIn(run.State, kSweet.Seed)["sprite"], "art/props/garden/seed_sweet_potato.svg");

    // The tap runs with its twinkle once turned on, and drips every 1.33 s; the butterfly sways
    // near its place.
    EXPECT_EQ(TimesPlayed(run.State, "29"), 1);
    EXPECT_GE(TimesPlayed(run.State, "78"), 10);
    const nlohmann::json before = ObjectIn(start, kButterfly),
                         after = ObjectIn(run.State, kButterfly);
    EXPECT_NE(before["x"], after["x"]);
    EXPECT_NEAR(after["x"].get<double>(), -169.8, 0.31);

    // The room file keeps the taken packet and the sack's, never the waiting copies.
    std::multiset<int> saved;
    for (const auto& record : RoomRecords(run)) saved.insert(record["PrefabID"].get<int>());
    EXPECT_EQ(saved.count(kCarrotSeed), 2u) << "the bed's packet and the one taken";
    EXPECT_EQ(saved.count(kSweetPotatoSeed) + saved.count(kCornSeed), 2u + 3u);
}

TEST(Garden, ThePlanterHeldAtThePottedPlantGrowsItToItsLastStageWhichALaunchKeeps) {
    const std::string dir = FreshDir("garden-potted-plant");
    // The planter picked up from the path and held with its tip in the plant's leaves.
    const std::string hold = "down 1 " + W(-173.2) + " " + W(0.705) + "\nframes 12\nmove 1 " +
                             W(-174.0) + " " + W(1.9) + " 20\n";
    const std::string script = ToGarden() + hold + "frames 120\nstate " + dir +
                               "/two.json\nframes 180\nstate " + dir +
                               "/five.json\nframes 300\nup 1\nframes 30\n";
    GameRun first = RunGame(dir, script, {"--scene", "1"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    EXPECT_EQ(TimesPlayed(ReadJson(dir + "/two.json"), "71"), 1) << "half a second after the touch";
    EXPECT_EQ(TimesPlayed(ReadJson(dir + "/five.json"), "71"), 2) << "3 s later the next";
    EXPECT_EQ(TimesPlayed(first.State, "71"), 3) << "and the last";
    const nlohmann::json beds = ReadJson(first.DataDir() + "/GardenBeds");
    EXPECT_EQ(beds["spots"]["1135"]["Stage"], 3) << beds.dump();

    // Next launch: in flower still, it grows no further.
    GameRun second =
        RunGame(dir, ToGarden() + hold + "frames 240\nup 1\nframes 30\n", {"--scene", "1"});
    ASSERT_EQ(second.ExitStatus, 0) << second.Output;
    EXPECT_EQ(TimesPlayed(second.State, "71"), 0);
    EXPECT_EQ(ReadJson(second.DataDir() + "/GardenBeds")["spots"]["1135"]["Stage"], 3);
}

}  // namespace
}  // namespace e2e
