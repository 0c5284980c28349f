// The character tray through the real game: its open and close buttons, a page of characters
// walking in from the screen edges onto the shelf with what they hold and out again, and what
// rides on the tray being in no room file, across a room change and a relaunch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/scenes/save_manager.h"
#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

using game::ObjectSaveData;
using game::RecordList;
using game::SaveManager;

// Slots on the 1280x720 screen: 3.5 units apart; the shelf's top is 2.09 units high.
constexpr double kSlotPixels = 3.5 * kPixelsPerUnit;
constexpr double kShelfTopPixels = 2.09 * kPixelsPerUnit;
// The cup a track character holds in its right hand (BaseID 2 on the character template).
constexpr int kCupPrefab = 20, kHolder = 7001, kCup = 7002, kRightHand = 2;
constexpr int kHolderId = 1001;

std::set<std::string> ButtonNames(const nlohmann::json& state) {
    std::set<std::string> names;
    for (const auto& button : state["buttons"]) names.insert(button["name"].get<std::string>());
    return names;
}

std::set<int> CharactersIn(const RecordList& room) {
    std::set<int> ids;
    for (const auto& record : room) {
        if (record->PrefabID == SaveManager::CharacterID)
            ids.insert(record->My_CharacterData->UNIQUE_ID);
    }
    return ids;
}

RecordList Read(const std::string& path) {
    auto read = SaveManager::LoadFromFile(path);
    EXPECT_TRUE(read && *read) << path;
    return read && *read ? **read : RecordList{};
}

const nlohmann::json* TrackRecord(const nlohmann::json& state, int uniqueId) {
    for (const auto& character : state["track"]["characters"])
        if (character["UNIQUE_ID"] == uniqueId) return &character;
    return nullptr;
}

// The player's track: character 1001 was played with last and holds a cup.
void GiveCup(const std::string& dataDir) {
    SaveManager::SetFolders(dataDir, "");
    auto pages = SaveManager::LoadTrackData();
    if (!pages || !*pages) {
        ADD_FAILURE() << "no track in " << dataDir;
        return SaveManager::SetFolders("", "");
    }
    for (const RecordList& page : **pages) {
        for (const auto& record : page) {
            if (record->My_CharacterData->UNIQUE_ID != kHolderId) continue;
            record->ObjectID = kHolder;
            record->LastModifiedTime = 1e6f;
        }
    }
    EXPECT_TRUE(SaveManager::SaveTrackData(**pages));
    auto cup = std::make_shared<ObjectSaveData>();
    cup->ObjectID = kCup;
    cup->PrefabID = kCupPrefab;
    cup->Attaching = true;
    cup->ParentObjectID = kHolder;
    cup->ParentBaseID = kRightHand;
    EXPECT_TRUE(SaveManager::SaveTrackProps({cup}));
    SaveManager::SetFolders("", "");
}

// How often the character `uniqueId` is in the snapshot: on the track, and standing in the room.
int TimesShown(const nlohmann::json& state, int uniqueId) {
    int times = TrackRecord(state, uniqueId) ? 1 : 0;
    for (const auto& object : state["objects"]) {
        if (object.contains("character") && object["character"]["UNIQUE_ID"] == uniqueId &&
            !object["on_track"].get<bool>())
            ++times;
    }
    return times;
}

TEST(Track, OpensAPageOfCharactersOnTheShelfClosesThemOffTheScreenAndLeavesTheRoomAlone) {
    const std::string dir = FreshDir("track-open");
    const std::string script =
        "frames 10\nstate " + dir + "/closed.json\n" + kTapTrayOpen + kTrayWalk + "state " + dir +
        "/open.json\nshot " + dir + "/open.png\n" + kTapTrayClose + kTrayWalk + "state " + dir +
        "/shut.json\n" + kTapTrayOpen + kTrayWalk;  // the game quits with the tray open
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    const nlohmann::json closed = ReadJson(dir + "/closed.json");
    EXPECT_FALSE(closed["track"]["open"].get<bool>());
    EXPECT_TRUE(ButtonNames(closed).contains("TrackOpen"));
    EXPECT_FALSE(ButtonNames(closed).contains("TrackClose"));
    EXPECT_TRUE(closed["track"]["slots"].empty());

    const nlohmann::json open = ReadJson(dir + "/open.json");
    const nlohmann::json& track = open["track"];
    EXPECT_TRUE(track["open"].get<bool>());
    EXPECT_FALSE(track["lock"].get<bool>());
    EXPECT_EQ(track["page"], 0);
    EXPECT_TRUE(ButtonNames(open).contains("TrackClose"));
    EXPECT_FALSE(ButtonNames(open).contains("TrackOpen"));
    // 1280 pixels are 19.2 units: five slots of 3.5, centred, standing on the shelf.
    const nlohmann::json& slots = track["slots"];
    ASSERT_EQ(slots.size(), 5u) << track.dump();
    for (size_t i = 0; i < slots.size(); ++i) {
        const double x = slots[i]["screen"][0], y = slots[i]["screen"][1];
        EXPECT_NEAR(x, 640 + (double(i) - 2) * kSlotPixels, 2) << i;
        EXPECT_NEAR(y, kShelfTopPixels - 0.2 * kPixelsPerUnit, 2) << i;
        const nlohmann::json* record = TrackRecord(open, slots[i]["UNIQUE_ID"]);
        ASSERT_TRUE(record) << slots[i].dump();
        EXPECT_TRUE((*record)["spawned"].get<bool>());
        EXPECT_EQ((*record)["page"], 0);
        const nlohmann::json* object = FindObject(open, (*record)["ObjectID"]);
        ASSERT_TRUE(object) << record->dump();
        EXPECT_TRUE((*object)["on_track"].get<bool>());
    }
    // The shelf is drawn along the bottom of the screen: wood, not the room's floor.
    const Shot shot(dir + "/open.png");
    ASSERT_GT(shot.H, 0);
    const Uint8* wood = shot.At(300, shot.H - 30);
    EXPECT_GT(wood[0], wood[2] + 40) << "not the shelf's brown";

    const nlohmann::json shut = ReadJson(dir + "/shut.json");
    EXPECT_FALSE(shut["track"]["open"].get<bool>());
    EXPECT_TRUE(ButtonNames(shut).contains("TrackOpen"));
    for (const auto& slot : shut["track"]["slots"]) {
        const double x = slot["screen"][0];
        EXPECT_TRUE(x < 0 || x > 1280) << "still on the screen: " << slot.dump();
    }

    // Closed with the tray open: the room keeps its own four guests and none of the tray's.
    SaveManager::SetFolders(run.DataDir(), "");
    EXPECT_EQ(CharactersIn(Read(SaveManager::UserFile(SaveManager::AirenFang))),
              (std::set<int>{2401, 2402, 2403, 2404}));
    SaveManager::SetFolders("", "");
    GameRun again = RunGame(dir, "", {"--scene", "2", "--frames", "3"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_FALSE(again.State["track"]["open"].get<bool>());
    EXPECT_EQ(again.State["track"]["characters"].size(), open["track"]["characters"].size());
}

TEST(Track, ACharacterHoldingACupRidesTheTrayFromTheDwarfsHouseToTheStreetWithIt) {
    const std::string dir = FreshDir("track-cup");
    GameRun first = RunGame(dir, "", {"--scene", "2", "--frames", "1"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    GiveCup(first.DataDir());

    const std::string script =
        "frames 10\n" + kTapTrayOpen + kTrayWalk + "state " + dir + "/house.json\n" +
        "down 1 100 560\nmove 1 90000 560 10\nframes 5\nup 1\nframes 5\n" + "down 0 " + W(-49) +
        " " + W(5.7) + "\nframes 3\nup 0\nframes 200\n" + "state " + dir + "/street.json\n" +
        kTapTrayOpen + kTrayWalk + "state " + dir + "/street_open.json\nshot " + dir +
        "/street_open.png\n";
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    const auto expectHeld = [](const nlohmann::json& state, const char* where) {
        SCOPED_TRACE(where);
        const nlohmann::json* record = TrackRecord(state, kHolderId);
        ASSERT_TRUE(record);
        EXPECT_TRUE((*record)["spawned"].get<bool>());
        EXPECT_EQ((*record)["props"], nlohmann::json::array({kCup}));
        const nlohmann::json* held = FindObject(state, kCup);
        ASSERT_TRUE(held);
        EXPECT_EQ((*held)["parent_object"], kHolder);
        EXPECT_EQ((*held)["parent_base"], kRightHand);
        EXPECT_TRUE((*held)["on_track"].get<bool>());
    };
    expectHeld(ReadJson(dir + "/house.json"), "on the tray in the dwarfs' house");

    // In the street, on the track with the cup, not spawned until the tray opens there.
    const nlohmann::json street = ReadJson(dir + "/street.json");
    EXPECT_EQ(street["scene"], 1);
    const nlohmann::json* record = TrackRecord(street, kHolderId);
    ASSERT_TRUE(record);
    EXPECT_FALSE((*record)["spawned"].get<bool>());
    EXPECT_EQ((*record)["props"], nlohmann::json::array({kCup}));
    expectHeld(ReadJson(dir + "/street_open.json"), "on the tray in the street");

    // Neither the cup nor its holder was left in the house's file.
    SaveManager::SetFolders(run.DataDir(), "");
    for (const auto& left : Read(SaveManager::UserFile(SaveManager::AirenFang))) {
        EXPECT_NE(left->ObjectID, kHolder);
        EXPECT_NE(left->ObjectID, kCup);
    }
    SaveManager::SetFolders("", "");
}

TEST(Track, TwoCharactersDroppedOnTheTrayInOneFrameJoinItsPageAndStayOnItAfterARelaunch) {
    const std::string dir = FreshDir("track-two-drops");
    // Two of the house's guests, carried by two fingers that let go in the same frame.
    const std::string script = "frames 10\n" + kTapTrayOpen + kTrayWalk + "down 0 " + W(-4.75) +
                               " " + W(2.3) + "\ndown 1 " + W(5.85) + " " + W(2.8) +
                               "\nframes 12\nmove 0 " + W(-1.75) + " " + W(0.2) + " 20\nmove 1 " +
                               W(1.75) + " " + W(0.7) + " 20\nframes 5\nup 0\nup 1\n" + kTrayWalk;
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    std::set<int> onTray, onPage;
    for (const auto& slot : run.State["track"]["slots"])
        onTray.insert(slot["UNIQUE_ID"].get<int>());
    for (const auto& character : run.State["track"]["characters"]) {
        if (character["page"] == 0) onPage.insert(character["UNIQUE_ID"].get<int>());
    }
    EXPECT_EQ(onTray.size(), 7u);
    EXPECT_TRUE(onTray.contains(2401) && onTray.contains(2402)) << run.State["track"].dump();
    EXPECT_EQ(onPage, onTray);
    // Each puts up a puff of cloud with a soft poof.
    EXPECT_EQ(std::ranges::count(run.State["sounds"], nlohmann::json("45")), 2)
        << run.State["sounds"].dump();
    for (int guest : {2301, 2302}) {
        const nlohmann::json* object = FindObject(run.State, guest);
        ASSERT_TRUE(object);
        EXPECT_TRUE((*object)["on_track"].get<bool>());
    }

    // The game was closed with them on the tray: they are on the track, not in the house.
    SaveManager::SetFolders(run.DataDir(), "");
    EXPECT_EQ(CharactersIn(Read(SaveManager::UserFile(SaveManager::AirenFang))),
              (std::set<int>{2403, 2404}));
    SaveManager::SetFolders("", "");
    GameRun again = RunGame(dir, "", {"--scene", "1", "--frames", "3"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    std::multiset<int> tracked;
    for (const auto& character : again.State["track"]["characters"])
        tracked.insert(character["UNIQUE_ID"].get<int>());
    EXPECT_EQ(tracked.count(2401), 1u);
    EXPECT_EQ(tracked.count(2402), 1u);
    EXPECT_EQ(tracked.count(2403), 1u);  // standing in the house, so fetchable from the street
}

TEST(Track, TheOrderButtonsShowOnlyTheirOwnPartAndTheArrowsStopAtTheLastPageReached) {
    const std::string dir = FreshDir("track-orders");
    const auto tap = [](int x, int y) {
        return "down 0 " + std::to_string(x) + " " + std::to_string(y) +
               "\nframes 2\nup 0\nframes 40\n";
    };
    const auto state = [&](const std::string& name) {
        return "state " + dir + "/" + name + ".json\n";
    };
    // Sort buttons up the right edge (TrackSort0 lowest), page arrows on the shelf's ends.
    const auto sort = [&](int i) { return tap(1233, 167 + 80 * i); };
    const std::string next = tap(1233, 47), prev = tap(47, 47);
    std::string script = "frames 10\n" + kTapTrayOpen + kTrayWalk + sort(3) + state("dwarfs") +
                         sort(1) + state("girls");
    for (int i = 0; i < 6; ++i) script += next;  // more than the girls' pages
    script += state("girls_last") + sort(0) + prev + state("first");
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    // Who is who: the track's own characters and those standing in the other two rooms.
    SaveManager::SetFolders(run.DataDir(), "");
    auto pages = SaveManager::LoadTrackData();
    ASSERT_TRUE(pages && *pages);
    RecordList everyone;
    for (const RecordList& page : **pages)
        everyone.insert(everyone.end(), page.begin(), page.end());
    for (std::string_view room : {SaveManager::LongScene, SaveManager::NvwuFang}) {
        for (const auto& record : Read(SaveManager::UserFile(room)))
            if (record->PrefabID == SaveManager::CharacterID) everyone.push_back(record);
    }
    SaveManager::SetFolders("", "");
    std::set<int> girls, dwarfs;
    for (const auto& record : everyone) {
        const auto& c = *record->My_CharacterData;
        if (c.IsAiRen) dwarfs.insert(c.UNIQUE_ID);
        if (!c.IsMale) girls.insert(c.UNIQUE_ID);
    }
    const auto shown = [](const nlohmann::json& state) {
        std::set<int> ids;
        for (const auto& slot : state["track"]["slots"]) ids.insert(slot["UNIQUE_ID"].get<int>());
        return ids;
    };
    const auto within = [](const std::set<int>& part, const std::set<int>& all) {
        return std::ranges::includes(all, part);
    };

    const nlohmann::json dwarfsShown = ReadJson(dir + "/dwarfs.json");
    EXPECT_EQ(dwarfsShown["track"]["sort"], 3);
    EXPECT_FALSE(shown(dwarfsShown).empty());
    EXPECT_TRUE(within(shown(dwarfsShown), dwarfs)) << dwarfsShown["track"]["slots"].dump();

    const nlohmann::json girlsShown = ReadJson(dir + "/girls.json");
    EXPECT_EQ(girlsShown["track"]["sort"], 1);
    EXPECT_EQ(girlsShown["track"]["page"], 0);
    EXPECT_EQ(shown(girlsShown).size(), std::min<size_t>(girls.size(), 5));
    EXPECT_TRUE(within(shown(girlsShown), girls));

    // Paging stops on the girls' last page: the boys' pages beyond it are out of reach.
    const nlohmann::json last = ReadJson(dir + "/girls_last.json");
    const int girlsPages = int((girls.size() + 4) / 5);
    EXPECT_EQ(last["track"]["page"], girlsPages - 1);
    EXPECT_FALSE(shown(last).empty());
    EXPECT_TRUE(within(shown(last), girls));
    EXPECT_GT(last["track"]["pages"].get<int>(), girlsPages);

    // Back to the order of play, on its first page; the arrow before it does nothing.
    const nlohmann::json first = ReadJson(dir + "/first.json");
    EXPECT_EQ(first["track"]["sort"], 0);
    EXPECT_EQ(first["track"]["page"], 0);
    EXPECT_EQ(shown(first).size(), 5u);
}

TEST(Track, SwipingTheShelfChangesPagesWithinReachAndSpringsBackOtherwise) {
    const std::string dir = FreshDir("track-swipes");
    struct Swipe {
        const char* Name;
        int FromX, ToX;
        int Page;  // the page shown afterwards
    };
    const Swipe swipes[] = {
        {"next", 900, 300, 1},
        {"short", 600, 660, 1},  // less than half the reach
        {"previous", 300, 900, 0},
        {"before_first", 300, 900, 0},
    };
    std::string script = "frames 10\n" + kTapTrayOpen + kTrayWalk;
    for (const Swipe& s : swipes) {
        script += "down 0 " + std::to_string(s.FromX) + " 40\nframes 2\nmove 0 " +
                  std::to_string(s.ToX) + " 40 10\nup 0\nframes 60\nstate " + dir + "/" + s.Name +
                  ".json\n";
    }
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    for (const Swipe& s : swipes) {
        SCOPED_TRACE(s.Name);
        const nlohmann::json state = ReadJson(dir + "/" + s.Name + ".json");
        EXPECT_EQ(state["track"]["page"], s.Page);
        const nlohmann::json& slots = state["track"]["slots"];
        ASSERT_EQ(slots.size(), 5u);
        // At rest again, the page in its slots under the camera.
        EXPECT_NEAR(slots[0]["screen"][0].get<double>(), 640 - 2 * kSlotPixels, 2);
        for (const auto& slot : slots) {
            const nlohmann::json* record = TrackRecord(state, slot["UNIQUE_ID"]);
            ASSERT_TRUE(record);
            EXPECT_EQ((*record)["page"], s.Page);
        }
    }
}

TEST(Track, AFingerOnACharacterWhileItsPageComesOntoTheTrayTakesNothing) {
    const std::string dir = FreshDir("track-busy-touch");
    // The dwarfs' order brings its page straight into the slots; a finger grabs the first as it
    // shows, before its props are back in its hands, and pulls it up into the room.
    const std::string script = "frames 10\n" + kTapTrayOpen + kTrayWalk +
                               "down 0 1233 407\nframes 2\nup 0\nframes 8\ndown 1 173 250\n"
                               "move 1 173 450 20\nframes 5\nstate " +
                               dir + "/held.json\nup 1\n" + kTrayWalk;
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    // While the finger still pulls, everyone stands on the shelf.
    const nlohmann::json held = ReadJson(dir + "/held.json");
    ASSERT_FALSE(held["track"]["slots"].empty());
    for (const auto& slot : held["track"]["slots"])
        EXPECT_LT(slot["screen"][1].get<double>(), kShelfTopPixels) << slot.dump();
    const nlohmann::json& track = run.State["track"];
    EXPECT_EQ(track["sort"], 3);
    const nlohmann::json& slots = track["slots"];
    ASSERT_EQ(slots.size(), 5u) << track.dump();
    EXPECT_NEAR(slots[0]["screen"][0].get<double>(), 640 - 2 * kSlotPixels, 2);
    for (const auto& slot : slots) {
        const nlohmann::json* record = TrackRecord(run.State, slot["UNIQUE_ID"]);
        ASSERT_TRUE(record);
        const nlohmann::json* object = FindObject(run.State, (*record)["ObjectID"]);
        ASSERT_TRUE(object);
        EXPECT_TRUE((*object)["on_track"].get<bool>());
    }
}

TEST(Track, ACupTakenFromACharacterWalkingOffTheTrayStaysInTheRoom) {
    const std::string dir = FreshDir("track-cup-taken");
    GameRun first = RunGame(dir, "", {"--scene", "2", "--frames", "1"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    GiveCup(first.DataDir());
    // The tray closes and the cup's holder walks off to the left; a finger takes the cup from
    // its hand on the way and puts it on the floor; then the child leaves for the street.
    const std::string script = "frames 10\n" + kTapTrayOpen + kTrayWalk + kTapTrayClose +
                               "down 1 228 235\nmove 1 640 330 20\nframes 5\nup 1\n" + kTrayWalk +
                               "down 1 100 560\nmove 1 90000 560 10\nframes 5\nup 1\nframes 5\n"
                               "down 0 " +
                               W(-49) + " " + W(5.7) + "\nframes 3\nup 0\nframes 200\n";
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_EQ(run.State["scene"], 1);
    const nlohmann::json* record = TrackRecord(run.State, kHolderId);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["props"], nlohmann::json::array()) << "the cup is not the holder's now";

    SaveManager::SetFolders(run.DataDir(), "");
    const RecordList house = Read(SaveManager::UserFile(SaveManager::AirenFang));
    EXPECT_TRUE(std::ranges::any_of(house, [](const auto& r) { return r->ObjectID == kCup; }));
    for (const auto& prop : Read(SaveManager::UserFile(SaveManager::TrackProps)))
        EXPECT_NE(prop->ObjectID, kCup);
    SaveManager::SetFolders("", "");
}

TEST(Track, ADoorTouchedWhileAPageComesOntoTheTrayLeavesTheRoomAsItIs) {
    const std::string dir = FreshDir("track-busy-door");
    const std::string script = "down 1 100 560\nmove 1 90000 560 10\nframes 5\nup 1\nframes 5\n" +
                               kTapTrayOpen + "down 0 " + W(-49) + " " + W(5.7) +
                               "\nframes 3\nup 0\nframes 200\n";
    GameRun run = RunGame(dir, script, {"--scene", "2"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_EQ(run.State["scene"], 2);
    EXPECT_TRUE(run.State["track"]["open"].get<bool>());
    EXPECT_EQ(run.State["track"]["slots"].size(), 5u);
}

// The cup's holder is fetched on the tray from the street into the witch's house, then from the
// witch's house back into the street; each time the room it left no longer holds it.
TEST(Track, ACharacterFetchedFromTheStreetIntoTheWitchsHouseAndBackTakesItsCupAlong) {
    const std::string dir = FreshDir("track-fetch");
    GameRun first = RunGame(dir, "", {"--scene", "1", "--frames", "1"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    GiveCup(first.DataDir());
    // The first slot's character (the one played with last) lifted off the shelf into the room.
    const std::string takeFirst =
        "down 1 173 250\nframes 12\nmove 1 640 450 20\nframes 5\nup 1\n"
        "frames 40\n";
    const std::string state = "state " + dir + "/";
    GameRun street =
        RunGame(dir, "frames 10\n" + kTapTrayOpen + kTrayWalk + takeFirst, {"--scene", "1"});
    ASSERT_EQ(street.ExitStatus, 0) << street.Output;
    SaveManager::SetFolders(street.DataDir(), "");
    ASSERT_TRUE(
        CharactersIn(Read(SaveManager::UserFile(SaveManager::LongScene))).contains(kHolderId));
    SaveManager::SetFolders("", "");

    const std::string script =
        "frames 10\n" + kTapTrayOpen + kTrayWalk + state + "witch_open.json\n" + takeFirst + state +
        "witch.json\n" + "down 1 100 560\nmove 1 90000 560 10\nframes 5\nup 1\nframes 5\n" +
        "down 0 " + W(-31.6) + " " + W(5.65) + "\nframes 3\nup 0\nframes 200\n" + state +
        "street_back.json\n" + kTapTrayOpen + kTrayWalk + takeFirst;
    GameRun run = RunGame(dir, script, {"--scene", "3"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;

    // In the witch's house the holder is on the tray (it stands in the street), cup in hand.
    const nlohmann::json witchOpen = ReadJson(dir + "/witch_open.json");
    const nlohmann::json* record = TrackRecord(witchOpen, kHolderId);
    ASSERT_TRUE(record) << witchOpen["track"].dump();
    EXPECT_TRUE((*record)["spawned"].get<bool>());
    EXPECT_EQ((*record)["props"], nlohmann::json::array({kCup}));
    // Fetched, it stands in the house, off the track, still holding it.
    const nlohmann::json witch = ReadJson(dir + "/witch.json");
    EXPECT_EQ(TrackRecord(witch, kHolderId), nullptr);
    const nlohmann::json holder = ObjectIn(witch, kHolder);
    EXPECT_FALSE(holder["on_track"].get<bool>());
    EXPECT_EQ(ObjectIn(witch, kCup)["parent_object"], kHolder);

    // Back in the street it is on the track again, standing in the witch's house, and the street
    // holds neither it nor its cup.
    const nlohmann::json back = ReadJson(dir + "/street_back.json");
    EXPECT_EQ(back["scene"], 1);
    record = TrackRecord(back, kHolderId);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["props"], nlohmann::json::array({kCup}));
    EXPECT_EQ(TimesShown(back, kHolderId), 1);

    // Fetched back into the street: it and its cup are in the street's file only.
    EXPECT_EQ(run.State["scene"], 1);
    EXPECT_EQ(TimesShown(run.State, kHolderId), 1);
    EXPECT_EQ(ObjectIn(run.State, kCup)["parent_object"], kHolder);
    SaveManager::SetFolders(run.DataDir(), "");
    const RecordList streetFile = Read(SaveManager::UserFile(SaveManager::LongScene));
    EXPECT_TRUE(CharactersIn(streetFile).contains(kHolderId));
    EXPECT_TRUE(std::ranges::any_of(streetFile, [](const auto& r) { return r->ObjectID == kCup; }));
    for (const auto& left : Read(SaveManager::UserFile(SaveManager::NvwuFang))) {
        EXPECT_NE(left->ObjectID, kHolder);
        EXPECT_NE(left->ObjectID, kCup);
    }
    SaveManager::SetFolders("", "");
    EXPECT_EQ(TrackRecordsOf(run.DataDir(), kHolderId), 0);
}

// A guest put on the tray leaves the room's file for the track's at once: the game killed right
// after that write, or after the room's, keeps her, once, when it starts again.
TEST(Track, ACharacterPutOnTheTrayIsKeptByAGameKilledRightAfter) {
    const std::string dir = FreshDir("track-killed");
    GameRun first = RunGame(dir, "", {"--scene", "2", "--frames", "1"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    constexpr int kGuest = 2402;
    const std::string script = "frames 10\n" + kTapTrayOpen + kTrayWalk + "down 1 " + W(5.85) +
                               " " + W(2.8) + "\nframes 12\nmove 1 " + W(1.75) + " " + W(0.7) +
                               " 20\nframes 5\nup 1\nframes 120\n";
    ASSERT_TRUE(RunGameKilledOnWrite(dir, script, {"--scene", "2"},
                                     {std::string(SaveManager::CharacterTrack.substr(1)),
                                      std::string(SaveManager::AirenFang.substr(1))}));

    GameRun again = RunGame(dir, "", {"--scene", "2", "--frames", "3"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Output;
    EXPECT_EQ(TimesShown(again.State, kGuest), 1) << again.State["track"].dump();
    // Closed normally, she is in one file: the track's (or, killed between, the house's).
    SaveManager::SetFolders(again.DataDir(), "");
    const int inHouse =
        int(CharactersIn(Read(SaveManager::UserFile(SaveManager::AirenFang))).count(kGuest));
    EXPECT_EQ(inHouse + TrackRecordsOf(again.DataDir(), kGuest), 1);
    SaveManager::SetFolders("", "");
}

// The room is saved half a second after the apple is moved; the tray is opened just before, so
// the save comes while the page and the cup are being brought on. The cup still lands in its
// holder's hand.
TEST(Track, TheRoomSavedWhileAPageComesOntoTheTrayLeavesThePageAndItsPropsAlone) {
    for (int wait : {24, 26, 28}) {
        const std::string dir = FreshDir("track-save-mid-spawn-" + std::to_string(wait));
        GameRun first = RunGame(dir, "", {"--scene", "2", "--frames", "1"});
        ASSERT_EQ(first.ExitStatus, 0) << first.Output;
        GiveCup(first.DataDir());
        const std::string script =
            "frames 150\ndown 0 590 258\nframes 12\nmove 0 700 258 5\nup 0\n"
            "frames " +
            std::to_string(wait) + "\n" + kTapTrayOpen + kTrayWalk;
        GameRun run = RunGame(dir, script, {"--scene", "2"});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        const nlohmann::json* held = FindObject(run.State, kCup);
        ASSERT_TRUE(held) << wait;
        EXPECT_EQ((*held)["parent_object"], kHolder) << wait;
        EXPECT_EQ((*held)["parent_base"], kRightHand) << wait;
        const nlohmann::json* record = TrackRecord(run.State, kHolderId);
        ASSERT_TRUE(record) << wait;
        EXPECT_EQ((*record)["props"], nlohmann::json::array({kCup})) << wait;
    }
}

// How many characters the track file in `dataDir` holds.
size_t TrackFileCharacters(const std::string& dataDir) {
    SaveManager::SetFolders(dataDir, "");
    auto pages = SaveManager::LoadTrackData();
    size_t count = 0;
    if (pages && *pages)
        for (const RecordList& page : **pages) count += page.size();
    SaveManager::SetFolders("", "");
    return count;
}

// A guest let go at the very bottom of the screen, where the closed tray waits below the view,
// stays in the room, and the track keeps every character it holds.
TEST(Track, ACharacterLetGoOverTheClosedTrayStaysInTheRoomAndTheTrackLosesNoOne) {
    const char* drops[] = {"900 10", "428 5"};
    for (const char* drop : drops) {
        const std::string dir = FreshDir(std::string("track-closed-drop-") + drop[0]);
        // Guest 2301 stands at the left of the dwarfs' house, taken by the body.
        const std::string script = "frames 30\nstate " + dir +
                                   "/before.json\ndown 0 323 133\nframes 12\nmove 0 " + drop +
                                   " 8\nframes 5\nup 0\nframes 60\n";
        GameRun run = RunGame(dir, script, {"--scene", "2"});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        const nlohmann::json before = ReadJson(dir + "/before.json");
        const nlohmann::json* guest = FindObject(run.State, 2301);
        ASSERT_TRUE(guest) << drop;
        EXPECT_FALSE((*guest)["on_track"].get<bool>()) << drop;
        EXPECT_EQ(run.State["track"]["characters"].size(), before["track"]["characters"].size())
            << drop;

        EXPECT_EQ(TrackFileCharacters(run.DataDir()),
                  TrackFileCharacters(TALETOWN_SOURCE_DIR "/content/startdata"))
            << drop;
        SaveManager::SetFolders(run.DataDir(), "");
        EXPECT_TRUE(
            CharactersIn(Read(SaveManager::UserFile(SaveManager::AirenFang))).contains(2401))
            << drop;
        SaveManager::SetFolders("", "");
    }
}

}  // namespace
}  // namespace e2e
