// Travelling between the rooms through the real game: from the title into the street, through the
// street's doors into both houses and back out, the navigation bar and the home button; each room
// kept in its file when it is left and rebuilt from it when it is entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame_layout.h"
#include "game/scenes/save_manager.h"
#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

using game::ObjectSaveData;
using game::RecordList;
using game::SaveManager;

// From a request to the end of the fade-out (1 + 0.25 + 1 s, and the load), with room to spare.
const std::string kChange = "frames 200\n";
// The logo's 3 s, and a little.
const std::string kLogo = "frames 200\n";

// Camera x of each navigation target.
constexpr double kTargets[] = {-193.9, -170.5155, -58.5, 23.8, 90.1, 163.2};

// The exits, where content/scenes/<N>.json puts them (world units).
struct Spot {
    double X, Y;
};
constexpr Spot kDwarfsDoor{90.1, 5.5}, kWitchsDoor{-193.3, 5.45};  // in the street
constexpr Spot kDwarfsFrontDoor{-49, 5.7}, kWitchsFrontDoor{-31.6, 5.65};

// The basket by the dwarfs' front door, the pear in it, and the dwarf house's floor (from
// tools/scenes/build_scenes.py).
constexpr int kPear = 2219, kBasket = 2224, kDwarfFloor = 2001;
// Balls the test leaves in the street and in the witch house through their room files: neither
// room ships with a prop of its own to move.
constexpr int kBallPrefab = 40, kStreetBall = 9001, kWitchBall = 9002;

std::string Tap(Spot at) {
    return "down 0 " + W(at.X) + " " + W(at.Y) + "\nframes 3\nup 0\nframes 3\n";
}

// Presses a prop until it is held, carries it and lets go; a few frames later it has landed.
std::string Carry(double fromX, double fromY, double toX, double toY) {
    return "down 0 " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove 0 " + W(toX) + " " + W(toY) +
           " 20\nframes 10\nup 0\nframes 10\n";
}

// Drags the wall far to the right: the camera stops at the room's left end.
const std::string kScrollToLeftEnd =
    "down 1 100 560\nmove 1 90000 560 10\nframes 5\nup 1\nframes 5\n";

std::string State(const std::string& dir, const std::string& name) {
    return "state " + dir + "/" + name + ".json\n";
}

nlohmann::json Snapshot(const std::string& dir, const std::string& name) {
    std::ifstream in(dir + "/" + name + ".json");
    nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    EXPECT_TRUE(state.is_object()) << name << " was not written";
    return state;
}

std::shared_ptr<ObjectSaveData> Record(const RecordList& room, int objectId) {
    for (const auto& record : room)
        if (record->ObjectID == objectId) return record;
    ADD_FAILURE() << "no record " << objectId;
    return std::make_shared<ObjectSaveData>();
}

RecordList Room(const std::string& path) {
    auto read = SaveManager::LoadFromFile(path);
    EXPECT_TRUE(read && *read) << path;
    return read && *read ? **read : RecordList{};
}

// A ball lying free in a room, in the player's file of that room.
void LeaveBall(const std::string& roomFile, int objectId, double x, double y) {
    auto ball = std::make_shared<ObjectSaveData>();
    ball->ObjectID = objectId;
    ball->PrefabID = kBallPrefab;
    ball->x = float(x);
    ball->y = float(y);
    std::filesystem::create_directories(std::filesystem::path(roomFile).parent_path());
    ASSERT_TRUE(SaveManager::SaveToFile(roomFile, {ball}));
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Travel, EachRoomIsSavedWhenLeftAndRebuiltWhenEntered) {
    const FrameLayout& layout = ShownLayout();
    const std::string dir = FreshDir("travel-rooms");
    const std::string data = dir + "/data";
    LeaveBall(data + std::string(SaveManager::LongScene), kStreetBall, -168, 2.36);
    LeaveBall(data + std::string(SaveManager::NvwuFang), kWitchBall, -27, 2.36);
    // Each prop is let go just before its room is left, sooner than the save a release asks
    // for (0.5 s later): what is kept is what leaving the room saved.
    const std::string script =
        kLogo + TapAt(layout.Start) + kChange + State(dir, "street") +
        // The street at target 1: the ball moved, the bar to the dwarfs' door, in.
        Carry(-168, 2.36, -173, 2.3) + TapAt(layout.Navi[4]) + Tap(kDwarfsDoor) +
        State(dir, "entering-dwarf") + kChange + State(dir, "dwarf") +
        // The dwarf house: along to the front door, the basket with its pear carried, out.
        kScrollToLeftEnd + Carry(-46.6, 2.2, -41, 1.2) + Tap(kDwarfsFrontDoor) +
        State(dir, "leaving-dwarf") + kChange + State(dir, "street-from-dwarf") +
        // Along the bar to the witch's door, in.
        TapAt(layout.Navi[0]) + Tap(kWitchsDoor) + kChange + State(dir, "witch") +
        // The witch house: along to the front door, the ball moved, out.
        kScrollToLeftEnd + Carry(-27, 2.36, -23, 2.3) + Tap(kWitchsFrontDoor) + kChange +
        State(dir, "street-from-witch") +
        // Into the dwarf house once more.
        TapAt(layout.Navi[4]) + Tap(kDwarfsDoor) + kChange + kScrollToLeftEnd + "shot " + dir +
        "/dwarf-again.png\n";
    GameRun run = RunGame(dir, script);
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_EQ(Count(run.Output, "copied 3 starting files"), 1) << run.Output;

    const nlohmann::json street = Snapshot(dir, "street");
    EXPECT_EQ(street["scene"], 1);
    EXPECT_NEAR(street["camera_x"].get<double>(), kTargets[1], 1e-3);
    EXPECT_FLOAT_EQ(ObjectIn(street, kStreetBall)["x"].get<float>(), -168);  // from its file

    // The home button is hidden while a house is entered and shown once it is in; leaving a
    // house for the street shows it at once.
    const nlohmann::json entering = Snapshot(dir, "entering-dwarf");
    EXPECT_TRUE(entering["frame"]["loading"].get<bool>());
    EXPECT_FALSE(entering["frame"]["home_button"].get<bool>());
    const nlohmann::json leaving = Snapshot(dir, "leaving-dwarf");
    EXPECT_TRUE(leaving["frame"]["loading"].get<bool>());
    EXPECT_TRUE(leaving["frame"]["home_button"].get<bool>());

    const nlohmann::json dwarf = Snapshot(dir, "dwarf");
    EXPECT_TRUE(dwarf["frame"]["home_button"].get<bool>());
    EXPECT_EQ(dwarf["scene"], 2);
    EXPECT_NEAR(ObjectIn(dwarf, kBasket)["x"].get<double>(), -46.6, 0.01);  // as shipped

    // Back in the street at the dwarfs' door (target 4), the ball where it was left.
    const nlohmann::json fromDwarf = Snapshot(dir, "street-from-dwarf");
    EXPECT_EQ(fromDwarf["scene"], 1);
    EXPECT_NEAR(fromDwarf["camera_x"].get<double>(), kTargets[4], 1e-3);
    EXPECT_NEAR(ObjectIn(fromDwarf, kStreetBall)["x"].get<double>(), -173, 0.1);
    EXPECT_TRUE(fromDwarf["frame"]["navigation"].get<bool>());
    EXPECT_TRUE(fromDwarf["frame"]["home_button"].get<bool>());

    const nlohmann::json witch = Snapshot(dir, "witch");
    EXPECT_EQ(witch["scene"], 3);
    EXPECT_FLOAT_EQ(ObjectIn(witch, kWitchBall)["x"].get<float>(), -27);  // from its file

    // Back in the street at the witch's door (target 0).
    const nlohmann::json fromWitch = Snapshot(dir, "street-from-witch");
    EXPECT_EQ(fromWitch["scene"], 1);
    EXPECT_NEAR(fromWitch["camera_x"].get<double>(), kTargets[0], 1e-3);
    EXPECT_NEAR(ObjectIn(fromWitch, kStreetBall)["x"].get<double>(), -173, 0.1);

    // The dwarf house again: the basket on the floor where it was left, the pear in it.
    EXPECT_EQ(run.State["scene"], 2);
    const nlohmann::json basket = ObjectIn(run.State, kBasket);
    EXPECT_EQ(basket["parent_object"], kDwarfFloor);
    EXPECT_NEAR(basket["x"].get<double>(), -41, 0.3);
    EXPECT_EQ(ObjectIn(run.State, kPear)["parent_object"], kBasket);

    // The files hold what leaving each room saved.
    EXPECT_NEAR(Record(Room(data + std::string(SaveManager::LongScene)), kStreetBall)->x, -173,
                0.1);
    EXPECT_NEAR(Record(Room(data + std::string(SaveManager::NvwuFang)), kWitchBall)->x, -23, 0.1);
    const auto savedBasket = Record(Room(data + std::string(SaveManager::AirenFang)), kBasket);
    EXPECT_TRUE(savedBasket->Attaching);
    EXPECT_EQ(savedBasket->ParentObjectID, kDwarfFloor);
    EXPECT_NEAR(savedBasket->x, -41, 0.3);
    EXPECT_EQ(Count(run.Output, "entered scene"), 6) << run.Output;
}

// The track offers, in each room, the characters standing in the other rooms: the street's six
// villagers and the witch in the dwarfs' house, the dwarfs' four guests in the street. Leaving a
// room leaves each of them in its own room file and off the track's file.
TEST(Travel, TheTrackHoldsTheOtherRoomsCharactersAndLeavingARoomLeavesThemHome) {
    const std::string dir = FreshDir("travel-track");
    const std::string data = dir + "/data";
    const std::string script = State(dir, "dwarf") + kScrollToLeftEnd + Tap(kDwarfsFrontDoor) +
                               kChange + State(dir, "street");
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    // The shipped track holds 23 characters, UNIQUE_ID 1001 to 1027; the rest are guests.
    auto guests = [](const nlohmann::json& state) {
        std::vector<int> ids;
        for (const auto& character : state["track"]["characters"]) {
            const int id = character["UNIQUE_ID"];
            if (id > 1027) ids.push_back(id);
        }
        return ids;
    };
    const nlohmann::json dwarf = Snapshot(dir, "dwarf");
    EXPECT_EQ(guests(dwarf), (std::vector<int>{1401, 1402, 1403, 1404, 1405, 1406, 3401}));
    EXPECT_EQ(dwarf["track"]["characters"].size(), 30u);
    EXPECT_EQ(dwarf["track"]["pages"], 4);
    EXPECT_FALSE(dwarf["track"]["open"].get<bool>());
    std::vector<int> standing;
    for (const auto& object : dwarf["objects"]) {
        if (object.contains("character")) standing.push_back(object["character"]["UNIQUE_ID"]);
    }
    std::ranges::sort(standing);
    EXPECT_EQ(standing, (std::vector<int>{2401, 2402, 2403, 2404}));

    const nlohmann::json street = Snapshot(dir, "street");
    EXPECT_EQ(street["scene"], 1);
    EXPECT_EQ(guests(street), (std::vector<int>{2401, 2402, 2403, 2404, 3401}));

    // The files as leaving the dwarfs' house left them.
    SaveManager::SetFolders(data, "");
    auto pages = SaveManager::LoadTrackData();
    ASSERT_TRUE(pages && *pages);
    size_t onTrack = 0;
    for (const RecordList& page : **pages) {
        onTrack += page.size();
        for (const auto& record : page) EXPECT_LE(record->My_CharacterData->UNIQUE_ID, 1027);
    }
    EXPECT_EQ(onTrack, 23u);
    int inHouse = 0;
    for (const auto& record : Room(data + std::string(SaveManager::AirenFang)))
        inHouse += record->PrefabID == SaveManager::CharacterID ? 1 : 0;
    EXPECT_EQ(inHouse, 4);
    SaveManager::SetFolders("", "");

    // Started again in the street, the track offers the same characters in the same order.
    GameRun again = RunGame(dir, "", {"--scene", "1", "--frames", "3"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_EQ(again.State["track"]["characters"], street["track"]["characters"]);
}

TEST(Travel, TheHomeButtonInTheStreetSavesItAndShowsTheTitleOverTheSelectionScene) {
    const FrameLayout& layout = ShownLayout();
    // Two ways into the street: entered at once, and the player's way back from a house, which
    // arrives at the dwarfs' door.
    struct Case {
        const char* name;
        const char* scene;
        std::string toStreet;
        double cameraX;
    };
    const Case cases[] = {{"at-once", "1", "", 0},
                          {"from-house", "2", TapAt(layout.Home) + kChange, kTargets[4]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = FreshDir(std::string("travel-home-") + c.name);
        const double ballX = c.cameraX + 2;
        LeaveBall(dir + "/data" + std::string(SaveManager::LongScene), kStreetBall, ballX, 2.36);
        GameRun run = RunGame(dir,
                              "frames 5\n" + c.toStreet + State(dir, "street") +
                                  Carry(ballX, 2.36, ballX + 3, 2.3) + TapAt(layout.Home) +
                                  kChange + State(dir, "title") + "shot " + dir + "/title.png\n" +
                                  TapAt(layout.Start) + kChange,
                              {"--scene", c.scene});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        // The stage behind the title is a scene of its own, built without complaint.
        EXPECT_EQ(run.Output.find("scenes/4.json"), std::string::npos) << run.Output;
        EXPECT_EQ(run.Output.find("no content to build"), std::string::npos) << run.Output;
        const nlohmann::json street = Snapshot(dir, "street");
        EXPECT_EQ(street["scene"], 1);
        EXPECT_NEAR(street["camera_x"].get<double>(), c.cameraX, 1e-3);

        const nlohmann::json title = Snapshot(dir, "title");
        EXPECT_EQ(title["scene"], -1);
        EXPECT_TRUE(title["frame"]["title"].get<bool>());
        EXPECT_FALSE(title["frame"]["home_button"].get<bool>());
        EXPECT_FALSE(title["frame"]["navigation"].get<bool>());
        EXPECT_FALSE(title["frame"]["loading_screen"].get<bool>());
        EXPECT_EQ(title["music"]["track"], 0);
        ButtonIn(title, "Start");
        ButtonIn(title, "PrivacyButton");
        for (const auto& button : title["buttons"]) EXPECT_NE(button["name"], "ResetButton");
        const auto& sounds = title["sounds"];
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "80"), sounds.end()) << sounds.dump();
        EXPECT_NE(run.Output.find("title shown again"), std::string::npos) << run.Output;
        // The street was saved on the way out; the start button enters it again as it was
        // left, at target 1.
        EXPECT_EQ(run.State["scene"], 1);
        EXPECT_NEAR(run.State["camera_x"].get<double>(), kTargets[1], 1e-3);
        EXPECT_EQ(run.State["music"]["track"], 1);
        EXPECT_NEAR(ObjectIn(run.State, kStreetBall)["x"].get<double>(), ballX + 3, 0.1);
    }
}

TEST(Travel, AnExitTouchedDuringASceneChangeDoesNothing) {
    // The street dragged from camera x 0 to the dwarfs' door (90.1 units at 66.67 pixels each),
    // which is then tapped.
    const std::string toDwarfsDoor =
        "down 1 1250 300\nmove 1 -4756.7 300 40\nframes 10\nup 1\nframes 5\n" + Tap(kDwarfsDoor);
    struct Case {
        const char* name;
        const char* scene;
        std::string firstChange;
        std::string wait;  // from the first change to the tap on the dwarfs' door
        bool loading;      // the change still runs at the tap; else only its cover is up
        int sceneAfter;
    };
    const Case cases[] = {
        // Just after the request, and while the cover fades in.
        {"waiting", "1", toDwarfsDoor, "frames 10\n", true, 2},
        {"covering", "1", toDwarfsDoor, "frames 40\n", true, 2},
        // Back from the dwarf house: the street shows at the dwarfs' door while the cover fades
        // out; the change is over but the cover still takes every touch.
        {"uncovering", "2", kScrollToLeftEnd + Tap(kDwarfsFrontDoor), "frames 100\n", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = FreshDir(std::string("travel-busy-") + c.name);
        GameRun run = RunGame(dir,
                              "frames 5\n" + c.firstChange + c.wait + State(dir, "tap") +
                                  Tap(kDwarfsDoor) + kChange + kChange,
                              {"--scene", c.scene});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        const nlohmann::json tap = Snapshot(dir, "tap");
        EXPECT_EQ(tap["frame"]["loading"], c.loading);
        if (!c.loading) {
            EXPECT_TRUE(tap["frame"]["loading_screen"].get<bool>());
        }
        // One change, one exit sound.
        EXPECT_EQ(run.State["scene"], c.sceneAfter);
        EXPECT_EQ(Count(run.Output, "entered scene"), 1) << run.Output;
        const auto& sounds = run.State["sounds"];
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "80"), 1) << sounds.dump();
    }
}

TEST(Travel, EachNavigationButtonMovesTheCameraToItsPlace) {
    const FrameLayout& layout = ShownLayout();
    const std::string dir = FreshDir("travel-navi");
    const int order[] = {0, 5, 2, 4, 1, 3};
    std::string script = kLogo + TapAt(layout.Start) + kChange;
    for (int i : order)
        script += TapAt(layout.Navi[size_t(i)]) + State(dir, "navi-" + std::to_string(i));
    GameRun run = RunGame(dir, script);
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    for (int i : order) {
        const nlohmann::json state = Snapshot(dir, "navi-" + std::to_string(i));
        EXPECT_NEAR(state["camera_x"].get<double>(), kTargets[i], 1e-3) << "button " << i;
        EXPECT_EQ(state["frame"]["highlighted"], i);
    }
}

}  // namespace
}  // namespace e2e
