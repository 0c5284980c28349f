// The character selection and the editor played through the real game: making a character in an
// empty cell and dressing it, editing one who stands in the dwarfs' house, a full strip, the way
// in and back out, and damaged created-characters files. Each run writes screenshots into its
// folder to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/random.h"
#include "game/creation/character_creation.h"
#include "game/creation/character_data.h"
#include "game/creation/character_track.h"
#include "game/scenes/save_manager.h"
#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using game::CharacterData;
using game::CreationSlots;
using game::SaveManager;

// Where the buttons stand on the 1280x720 screen (the snapshot says so too: Press checks it).
struct Spot {
    const char* Name;
    int X, Y;
};
constexpr Spot kCell{"Cell0", 640, 360};
constexpr Spot kBack{"ReturnButton", 66, 653};
constexpr Spot kHair5{"Itemtoufa_5", 802, 291};
constexpr Spot kHairColours{"PagehairColor", 862, 601};
constexpr Spot kHairColour18{"HairColor18", 808, 340};
constexpr Spot kFaceTab{"PanelFace", 1112, 442};
constexpr Spot kEyes3{"Itemyanjing_3", 959, 419};
constexpr Spot kClothingTab{"PanelClothing", 1112, 302};
constexpr Spot kOutfit5{"Itemfushi_5", 802, 246};
constexpr Spot kHair7{"Itemtoufa_7", 646, 163};
constexpr Spot kSkinColours{"PageskinColor", 995, 601};
constexpr Spot kSkinColour12{"SkinColor12", 631, 176};
constexpr Spot kRoundHead{"HeadRound", 888, 116};
constexpr Spot kGearTab{"PanelGear", 1112, 162};
constexpr Spot kGlasses2{"Itemglasses_2", 959, 416};
constexpr Spot kHats{"Pagemaozi", 855, 601};
constexpr Spot kHat5{"Itemmaozi_5", 959, 291};
// From the selection strip's Init to a panel's slide: settled.
const std::string kInit = "frames 40\n";
const std::string kSlide = "frames 70\n";

std::string Tap(const Spot& spot, int after = 3) {
    return "down 0 " + std::to_string(spot.X) + " " + std::to_string(spot.Y) +
           "\nframes 2\nup 0\nframes " + std::to_string(after) + "\n";
}

std::string Snapshot(const std::string& dir, const std::string& name) {
    return "state " + dir + "/" + name + ".json\nshot " + dir + "/" + name + ".png\n";
}

nlohmann::json Read(const std::string& dir, const std::string& name) {
    return ReadJson(dir + "/" + name + ".json");
}

std::vector<std::string> ButtonNames(const nlohmann::json& state) {
    std::vector<std::string> names;
    for (const auto& b : state["buttons"]) names.push_back(b["name"]);
    return names;
}

// The spot is where the snapshot shows the button, and the button can be pressed.
void ExpectButtonAt(const nlohmann::json& state, const Spot& spot) {
    for (const auto& b : state["buttons"]) {
        if (b["name"] != spot.Name) continue;
        EXPECT_LE(std::abs(b["x"].get<double>() - spot.X), b["w"].get<double>() / 2) << spot.Name;
        EXPECT_LE(std::abs(b["y"].get<double>() - spot.Y), b["h"].get<double>() / 2) << spot.Name;
        return;
    }
    ADD_FAILURE() << spot.Name << " is not pressable; buttons: " << state["buttons"].dump();
}

// The save service on a run's data folder while the object lives.
struct Saves {
    explicit Saves(const GameRun& run) { SaveManager::SetFolders(run.DataDir(), ""); }
    ~Saves() { SaveManager::SetFolders("", ""); }
};

CreationSlots CreationFile(const GameRun& run) {
    Saves saves(run);
    auto read = SaveManager::LoadCreationData();
    EXPECT_TRUE(read && *read) << "the created characters cannot be read";
    return read && *read ? **read : CreationSlots();
}

GameRun Play(const std::string& dir, const std::string& script, std::vector<std::string> args) {
    GameRun run = RunGame(dir, script, std::move(args));
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    return run;
}

TEST(Creation, AChildMakesACharacterDressesItAndKeepsIt) {
    const std::string dir = FreshDir("creation-make");
    const std::string script =
        kInit + Snapshot(dir, "strip") + Tap(kCell, 30) + Snapshot(dir, "opened") + Tap(kHair5) +
        Tap(kHairColours) + Snapshot(dir, "colours") + Tap(kHairColour18) + Tap(kFaceTab, 70) +
        Snapshot(dir, "face") + Tap(kEyes3) + Tap(kClothingTab, 70) + Tap(kOutfit5) +
        Snapshot(dir, "dressed") + Tap(kBack, 20) + Snapshot(dir, "back");
    GameRun run = Play(dir, script, {"--scene", "4"});

    const nlohmann::json strip = Read(dir, "strip");
    ASSERT_TRUE(strip["creation"].is_object()) << run.Output;
    EXPECT_EQ(strip["creation"]["view"], "selection");
    ASSERT_EQ(strip["creation"]["slots"].size(), 20u);
    for (const auto& slot : strip["creation"]["slots"]) EXPECT_TRUE(slot["empty"]);
    // Only the centred cell can be pressed, and the way back.
    const auto names = ButtonNames(strip);
    EXPECT_NE(std::ranges::find(names, "Cell0"), names.end());
    EXPECT_EQ(std::ranges::find(names, "Cell1"), names.end());
    ExpectButtonAt(strip, kCell);
    ExpectButtonAt(strip, kBack);

    const nlohmann::json opened = Read(dir, "opened");
    EXPECT_EQ(opened["creation"]["view"], "editor");
    EXPECT_EQ(opened["creation"]["panel"], "Hair");
    EXPECT_EQ(opened["creation"]["current"], 0);
    const nlohmann::json& made = opened["creation"]["slots"][0];
    EXPECT_FALSE(made["empty"]);
    const int32_t id = made["UNIQUE_ID"];
    EXPECT_NE(id, 0);
    ExpectButtonAt(opened, kHair5);
    ExpectButtonAt(opened, kHairColours);
    ExpectButtonAt(opened, kFaceTab);
    ExpectButtonAt(opened, kClothingTab);
    ExpectButtonAt(Read(dir, "colours"), kHairColour18);
    ExpectButtonAt(Read(dir, "face"), kEyes3);
    EXPECT_EQ(Read(dir, "face")["creation"]["panel"], "Face");
    ExpectButtonAt(Read(dir, "dressed"), kOutfit5);

    const nlohmann::json back = Read(dir, "back");
    EXPECT_EQ(back["creation"]["view"], "selection");
    EXPECT_TRUE(back["creation"]["panel"].is_null());
    EXPECT_EQ(back["creation"]["slots"][0]["UNIQUE_ID"], id);
    // The panel tab and the view changes sound.
    const std::vector<std::string> sounds = back["sounds"];
    EXPECT_NE(std::ranges::find(sounds, "17"), sounds.end());
    EXPECT_NE(std::ranges::find(sounds, "19"), sounds.end());

    const CreationSlots slots = CreationFile(run);
    ASSERT_EQ(slots.size(), 20u);
    ASSERT_TRUE(slots[0]);
    const CharacterData& look = *slots[0];
    EXPECT_EQ(look.UNIQUE_ID, id);
    EXPECT_EQ(look.ID_toufa, 5);
    EXPECT_EQ(look.ID_toufahoumian, -1);
    EXPECT_EQ(look.ID_hairColor, 18);
    EXPECT_EQ(look.ID_yanjing, 3);
    EXPECT_EQ(look.ID_skin, 5);
    for (size_t i = 1; i < slots.size(); ++i) EXPECT_FALSE(slots[i]) << i;
    EXPECT_EQ(TrackRecordsOf(run.DataDir(), id), 1);
    Saves saves(run);
    auto pages = SaveManager::LoadTrackData();
    ASSERT_TRUE(pages && *pages);
    for (const auto& record : (**pages)[0]) {
        if (record->My_CharacterData->UNIQUE_ID == id) {
            EXPECT_EQ(record->My_CharacterData->ID_toufa, 5);
            EXPECT_EQ(record->My_CharacterData->ID_skin, 5);
        }
    }

    // A relaunch shows the same strip.
    GameRun again = Play(dir, kInit, {"--scene", "4"});
    EXPECT_EQ(again.State["creation"]["slots"], back["creation"]["slots"]);
}

// A character made in the editor stands in the dwarfs' house; editing it changes its record in
// the room's file, keeps what the room did to it, and it is still there.
TEST(Creation, EditingACharacterOfTheDwarfHouseChangesItThere) {
    const std::string dir = FreshDir("creation-edit");
    GameRun first = Play(dir, "", {"--scene", "2"});  // the starting files
    constexpr int32_t id = 77001;
    constexpr int kGuest = 2302;
    {
        Saves saves(first);
        const std::string room = SaveManager::UserFile(SaveManager::AirenFang);
        auto records = SaveManager::LoadFromFile(room);
        ASSERT_TRUE(records && *records);
        for (const auto& record : **records) {
            if (record->ObjectID != kGuest) continue;
            CharacterData& look = *record->My_CharacterData;
            look.InitData();
            look.UNIQUE_ID = id;
            look.ClothIndex = 3;
            look.ChangeSize = true;
        }
        ASSERT_TRUE(SaveManager::SaveToFile(room, **records));
        CreationSlots slots(20);
        slots[0] = std::make_shared<CharacterData>();
        slots[0]->InitData();
        slots[0]->UNIQUE_ID = id;
        ASSERT_TRUE(SaveManager::SaveCreationData(slots));
    }
    GameRun run =
        Play(dir, kInit + Tap(kCell, 30) + Tap(kHair7) + Tap(kBack, 10), {"--scene", "4"});
    {
        Saves saves(run);
        auto records = SaveManager::LoadFromFile(SaveManager::UserFile(SaveManager::AirenFang));
        ASSERT_TRUE(records && *records);
        int seen = 0;
        for (const auto& record : **records) {
            if (!record->My_CharacterData || record->My_CharacterData->UNIQUE_ID != id) continue;
            ++seen;
            EXPECT_EQ(record->My_CharacterData->ID_toufa, 7);
            EXPECT_EQ(record->My_CharacterData->ClothIndex, 3);
            EXPECT_TRUE(record->My_CharacterData->ChangeSize);
        }
        EXPECT_EQ(seen, 1);
    }
    EXPECT_EQ(TrackRecordsOf(run.DataDir(), id), 0);  // not on the track: it stands in a room
    GameRun room = Play(dir, "frames 40\nshot " + dir + "/room.png\n", {"--scene", "2"});
    const nlohmann::json* guest = FindObject(room.State, kGuest);
    ASSERT_NE(guest, nullptr);
    // The room shows the new hair, in the outfit the room gave it.
    EXPECT_EQ((*guest)["character"]["slots"].value("toufa1", ""), "toufa7");
    EXPECT_EQ((*guest)["character"]["slots"].value("yifu1", ""), "yifu3");
}

// Twenty characters fill the strip; a fling comes to rest on one centred cell, and only that
// cell can be pressed.
TEST(Creation, AFullStripComesToRestOnOneCell) {
    const std::string dir = FreshDir("creation-full");
    GameRun first = Play(dir, "", {});
    {
        Saves saves(first);
        CreationSlots slots(20);
        engine::Random random(5);
        for (int i = 0; i < 20; ++i) {
            slots[size_t(i)] = std::make_shared<CharacterData>();
            slots[size_t(i)]->RandomizeData(random);
            slots[size_t(i)]->UNIQUE_ID = 5000 + i;
        }
        ASSERT_TRUE(SaveManager::SaveCreationData(slots));
    }
    // A quick drag to the left, let go while moving.
    const std::string fling = "down 0 900 360\nframes 1\nmove 0 500 360 6\nup 0\nframes 150\n";
    GameRun run =
        Play(dir, kInit + Snapshot(dir, "full") + fling + Snapshot(dir, "rest"), {"--scene", "4"});
    const nlohmann::json full = Read(dir, "full");
    for (const auto& slot : full["creation"]["slots"]) EXPECT_FALSE(slot["empty"]);
    const nlohmann::json rest = Read(dir, "rest");
    std::vector<std::string> cells;
    for (const auto& name : ButtonNames(rest))
        if (name.starts_with("Cell")) cells.push_back(name);
    ASSERT_EQ(cells.size(), 1u) << rest["buttons"].dump();
    EXPECT_NE(cells[0], "Cell0");
    // That cell stands in the middle of the screen.
    for (const auto& b : rest["buttons"]) {
        if (b["name"] == cells[0]) EXPECT_NEAR(b["x"].get<double>(), 640, 2);
    }
}

// The one cell of the strip a tap would press now, or "".
std::string PressableCell(const nlohmann::json& state) {
    for (const auto& name : ButtonNames(state))
        if (name.starts_with("Cell")) return name;
    return "";
}

struct WheelCase {
    const char* Sensitivity;  // the player's setting
    const char* AfterDown;    // the cell after a notch towards the player
    const char* AfterLeft;    // then after a touchpad scroll to the left
    double StreetX;           // the street's camera after two notches towards the player
};

// The mouse wheel (or a touchpad) turns the strip a cell a notch and lets it come to rest on
// one cell, and scrolls a room by its step; the player's scroll sensitivity scales both.
TEST(Creation, TheWheelTurnsTheStripAndTheRoomsScaledByTheSetting) {
    for (const WheelCase& c :
         {WheelCase{"1", "Cell1", "Cell0", 3.0}, WheelCase{"2", "Cell2", "Cell1", 6.0},
          WheelCase{"fast", "Cell1", "Cell0", 3.0}}) {
        SCOPED_TRACE(c.Sensitivity);
        const std::string dir = FreshDir(std::string("creation-wheel-") + c.Sensitivity);
        fs::create_directories(dir + "/data");
        std::ofstream(dir + "/data/settings.json")
            << R"({"scroll_sensitivity": ")" << c.Sensitivity << R"("})";
        const std::string strip = kInit + "mouse move 640 360\nwheel 0 -1\nframes 30\n" +
                                  Snapshot(dir, "down") + "wheel -0.6 0.1\nframes 30\n" +
                                  Snapshot(dir, "left");
        GameRun run = Play(dir, strip, {"--scene", "4"});
        EXPECT_EQ(PressableCell(Read(dir, "down")), c.AfterDown);
        EXPECT_EQ(PressableCell(Read(dir, "left")), c.AfterLeft);
        for (const char* shot : {"down", "left"}) {
            for (const auto& b : Read(dir, shot)["buttons"])
                if (b["name"] == PressableCell(Read(dir, shot)))
                    EXPECT_NEAR(b["x"].get<double>(), 640, 2) << shot;
        }
        // Over the room the wheel scrolls it; over a button, not.
        const std::string street = "frames 40\nmouse move 640 300\nwheel 0 -2\nframes 3\n" +
                                   Snapshot(dir, "street") +
                                   "mouse move 60 660\nwheel 0 -2\nframes 3\n";
        GameRun room = Play(dir, street, {"--scene", "1"});
        EXPECT_NEAR(Read(dir, "street")["camera_x"].get<double>(), c.StreetX, 1e-3);
        EXPECT_NEAR(room.State["camera_x"].get<double>(), c.StreetX, 1e-3);
        const bool warned =
            room.Output.find("setting 'scroll_sensitivity' must be a number") != std::string::npos;
        EXPECT_EQ(warned, std::string(c.Sensitivity) == "fast") << room.Output;
    }
}

constexpr Spot kTitleEntry{"CreationButton", 794, 257};
constexpr Spot kRoomEntry{"CreationButton", 160, 660};

// What the rig shows for a made character, slot by slot, from its record.
std::map<std::string, std::string> MadeSlots(const CharacterData& c) {
    auto n = [](const char* prefix, int i) { return prefix + std::to_string(i); };
    return {{"tou", *c.ID_tou},
            {"toufa1", n("toufa", c.ID_toufa)},
            {"yanjing", n("yanjing", c.ID_yanjing)},
            {"bizi", n("bizi", c.ID_bizi)},
            {"zui2", n("zui", c.ID_zui)},
            {"meimao", n("meimao", c.ID_meimao)},
            {"glasses1", n("glasses", c.ID_glasses)},
            {"maozi1", n("maozi", c.ID_maozi)},
            {"yifu1", "yifu"}};
}

std::string Hex(glm::vec4 c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(std::lround(c.x * 255)),
                  int(std::lround(c.y * 255)), int(std::lround(c.z * 255)));
    return text;
}

// The character of that UNIQUE_ID shows its made look: the editor's outfit skin, every chosen
// item, its skin and hair colours, and nothing of a stock person.
void ExpectMadeLook(const nlohmann::json& state, const CharacterData& made) {
    const nlohmann::json* shown = nullptr;
    for (const auto& object : state["objects"]) {
        if (object.contains("character") && object["character"]["UNIQUE_ID"] == made.UNIQUE_ID)
            shown = &object["character"];
    }
    ASSERT_TRUE(shown) << "character " << made.UNIQUE_ID << " is not in the scene";
    EXPECT_EQ((*shown)["skin"], "fushi" + std::to_string(made.ID_skin));
    for (const auto& [slot, attachment] : MadeSlots(made))
        EXPECT_EQ((*shown)["slots"].value(slot, ""), attachment) << slot;
    EXPECT_FALSE((*shown)["slots"].contains("tou1"));
    const std::string skin = Hex(game::CharacterCreation::SkinColor(made.ID_skinColor));
    const std::string hair = Hex(game::CharacterCreation::HairColor(made.ID_hairColor));
    for (const char* slot : {"tou", "shenti", "zuoshou"})
        EXPECT_EQ((*shown)["tints"].value(slot, ""), skin) << slot;
    EXPECT_EQ((*shown)["tints"].value("toufa1", ""), hair);
}

// Made in the editor from the dwarfs' house, the character comes onto the tray, is taken into
// the room and, after a relaunch, rides the tray in the witch's house: looking as it was made
// every time.
TEST(Creation, AMadeCharacterLooksAsItWasMadeOnTheTrayAndInTheRooms) {
    const std::string dir = FreshDir("creation-made-look");
    const std::string make = "frames 40\n" + Tap(kRoomEntry, 440) + Tap(kCell, 30) + Tap(kHair5) +
                             Tap(kHairColours) + Tap(kHairColour18) + Tap(kFaceTab, 70) +
                             Tap(kEyes3) + Tap(kSkinColours) + Tap(kSkinColour12) +
                             Tap(kRoundHead) + Tap(kClothingTab, 70) + Tap(kOutfit5) +
                             Tap(kGearTab, 70) + Tap(kGlasses2) + Tap(kHats) + Tap(kHat5) +
                             Snapshot(dir, "editor") + Tap(kBack, 20) + Tap(kBack, 440);
    // The tray: the new character stands first on the shelf; it is carried up into the room.
    const std::string tray = kTapTrayOpen + kTrayWalk + Snapshot(dir, "tray") +
                             "down 0 173 230\nframes 1\nmove 0 420 330 20\nup 0\nframes 90\n" +
                             Snapshot(dir, "room");
    GameRun run = Play(dir, make + tray, {"--scene", "2"});
    ExpectButtonAt(Read(dir, "editor"), kHat5);
    const CreationSlots slots = CreationFile(run);
    ASSERT_TRUE(slots.size() == 20 && slots[0]);
    const CharacterData& made = *slots[0];
    EXPECT_EQ(made.ID_toufa, 5);
    EXPECT_EQ(made.ID_hairColor, 18);
    EXPECT_EQ(made.ID_yanjing, 3);
    EXPECT_EQ(made.ID_skinColor, 12);
    EXPECT_EQ(made.ID_tou, "tou2");
    EXPECT_EQ(made.ID_skin, 5);
    EXPECT_EQ(made.ID_glasses, 2);
    EXPECT_EQ(made.ID_maozi, 5);

    const nlohmann::json onTray = Read(dir, "tray");
    ASSERT_FALSE(onTray["track"]["slots"].empty());
    EXPECT_EQ(onTray["track"]["slots"][0]["UNIQUE_ID"], made.UNIQUE_ID);
    ExpectMadeLook(onTray, made);
    const nlohmann::json inRoom = Read(dir, "room");
    ExpectMadeLook(inRoom, made);
    for (const auto& object : inRoom["objects"]) {
        if (object.contains("character") && object["character"]["UNIQUE_ID"] == made.UNIQUE_ID)
            EXPECT_FALSE(object["on_track"].get<bool>());
    }

    // It stands in the dwarfs' house now, so the witch's house has it on its tray.
    GameRun witch =
        Play(dir, "frames 40\ndown 0 640 43\nframes 2\nup 0\nframes 130\n" + Snapshot(dir, "witch"),
             {"--scene", "3"});
    ExpectMadeLook(witch.State, made);
}

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// From the title's button into the strip and the editor; back pressed twice at once in the
// editor stores the character and goes back to the title, once.
TEST(Creation, TheTitleLeadsToTheStripAndBackTwiceReturnsThereOnce) {
    const std::string dir = FreshDir("creation-title");
    const std::string script = "frames 300\n" + Snapshot(dir, "title") + Tap(kTitleEntry, 400) +
                               Snapshot(dir, "strip") + Tap(kCell, 30) + Tap(kBack, 1) +
                               Tap(kBack, 400) + Snapshot(dir, "home");
    GameRun run = Play(dir, script, {});
    ExpectButtonAt(Read(dir, "title"), kTitleEntry);
    const nlohmann::json strip = Read(dir, "strip");
    EXPECT_EQ(strip["scene"], 4);
    ASSERT_TRUE(strip["creation"].is_object()) << run.Output;
    EXPECT_EQ(strip["creation"]["view"], "selection");
    EXPECT_FALSE(strip["frame"]["home_button"]);
    const nlohmann::json home = Read(dir, "home");
    EXPECT_TRUE(home["frame"]["title"]) << home["frame"].dump();
    EXPECT_FALSE(home["frame"]["loading"]);
    EXPECT_EQ(Count(run.Output, "title shown again"), 1) << run.Output;
    const CreationSlots slots = CreationFile(run);
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_TRUE(slots[0]);
}

// From a room's button into the strip; back, pressed by a second finger while the first drags
// the strip, returns to that room once.
TEST(Creation, ARoomLeadsToTheStripAndBackMidDragReturnsThere) {
    const std::string dir = FreshDir("creation-room");
    const std::string dragAndBack =
        "down 0 900 360\nframes 1\nmove 0 700 360 5\ndown 1 " + std::to_string(kBack.X) + " " +
        std::to_string(kBack.Y) +
        "\nframes 2\nup 1\nframes 2\nmove 0 500 360 5\nup 0\nframes 400\n";
    const std::string script = "frames 40\n" + Snapshot(dir, "room") + Tap(kRoomEntry, 400) +
                               Snapshot(dir, "strip") + dragAndBack;
    GameRun run = Play(dir, script, {"--scene", "2"});
    ExpectButtonAt(Read(dir, "room"), kRoomEntry);
    EXPECT_EQ(Read(dir, "strip")["scene"], 4);
    EXPECT_EQ(run.State["scene"], 2);
    EXPECT_TRUE(run.State["frame"]["home_button"]);
    EXPECT_EQ(Count(run.Output, "entered scene 2"), 1) << run.Output;
    EXPECT_EQ(CreationFile(run).size(), 20u);
}

// Whatever the seed, a new character holds only items the editor offers, and a replayed seed
// makes the same one.
TEST(Creation, NewCharactersHoldValidItemsWhateverTheSeed) {
    for (const char* seed : {"1", "2", "77", "4096"}) {
        SCOPED_TRACE(seed);
        const std::string dir = FreshDir(std::string("creation-seed-") + seed);
        GameRun run =
            Play(dir, kInit + Tap(kCell, 30) + Tap(kBack, 10), {"--scene", "4", "--seed", seed});
        const CreationSlots slots = CreationFile(run);
        ASSERT_EQ(slots.size(), 20u);
        ASSERT_TRUE(slots[0]);
        const CharacterData& c = *slots[0];
        EXPECT_NE(c.UNIQUE_ID, 0);
        for (int gear : {c.ID_glasses, c.ID_kouzhao, c.ID_mianju, c.ID_maozi}) EXPECT_EQ(gear, -1);
        EXPECT_TRUE(c.ID_yanjing >= 1 && c.ID_yanjing <= 32) << c.ID_yanjing;
        EXPECT_TRUE(c.ID_bizi >= 1 && c.ID_bizi <= 31) << c.ID_bizi;
        EXPECT_TRUE(c.ID_zui >= 1 && c.ID_zui <= 28) << c.ID_zui;
        EXPECT_TRUE(c.ID_meimao >= 1 && c.ID_meimao <= 24) << c.ID_meimao;
        EXPECT_TRUE(c.ID_toufa >= 1 && c.ID_toufa <= 40) << c.ID_toufa;
        EXPECT_TRUE(c.ID_hairColor >= 0 && c.ID_hairColor <= 24) << c.ID_hairColor;
        EXPECT_TRUE(c.ID_skinColor >= 0 && c.ID_skinColor <= 21) << c.ID_skinColor;
        EXPECT_EQ(c.ID_skin, 0);
        // The editor has shown the hair: a back-hair style now has its back part.
        const bool back = c.ID_toufa == 19 || c.ID_toufa == 20 || c.ID_toufa == 21 ||
                          c.ID_toufa == 27 || c.ID_toufa == 35 || c.ID_toufa == 36 ||
                          c.ID_toufa == 40;
        EXPECT_EQ(c.ID_toufahoumian, back ? c.ID_toufa : -1);
        if (std::string(seed) == "1") {
            GameRun again =
                Play(FreshDir("creation-seed-again"), kInit + Tap(kCell, 30) + Tap(kBack, 10),
                     {"--scene", "4", "--seed", seed});
            const CreationSlots replayed = CreationFile(again);
            ASSERT_TRUE(replayed.size() == 20 && replayed[0]);
            EXPECT_EQ(*replayed[0], c);
        }
    }
}

struct DamageCase {
    const char* Name;
    void (*Write)(const std::string& path);
    int Kept;  // characters the strip shows
};

class DamagedCreationFile : public ::testing::TestWithParam<DamageCase> {};

// A damaged created-characters file: the strip still has 20 slots, keeps what can be read,
// and the file is set aside.
TEST_P(DamagedCreationFile, TheStripStillHasTwentySlots) {
    const std::string dir = FreshDir(std::string("creation-damaged-") + GetParam().Name);
    GameRun first = Play(dir, "", {});
    const std::string path = first.DataDir() + std::string(SaveManager::CharacterCreation);
    {
        Saves saves(first);
        GetParam().Write(path);
    }
    GameRun run = Play(dir, kInit + Tap(kCell, 30), {"--scene", "4"});
    ASSERT_TRUE(run.State["creation"].is_object()) << run.Output;
    EXPECT_EQ(run.State["creation"]["view"], "editor");  // the first cell opens
    int kept = 0;
    for (const auto& slot : run.State["creation"]["slots"]) kept += !slot["empty"];
    EXPECT_EQ(run.State["creation"]["slots"].size(), 20u);
    EXPECT_EQ(kept, GetParam().Kept + (GetParam().Kept == 0 ? 1 : 0));
    EXPECT_TRUE(fs::exists(path + ".damaged"));
    EXPECT_EQ(CreationFile(run).size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Creation, DamagedCreationFile,
    ::testing::Values(DamageCase{"Garbage",
                                 [](const std::string& p) { std::ofstream(p) << "junk"; }, 0},
                      DamageCase{"TooManySlots",
                                 [](const std::string&) {
                                     CreationSlots slots(23);
                                     for (int i : {0, 22}) {
                                         slots[size_t(i)] = std::make_shared<CharacterData>();
                                         slots[size_t(i)]->InitData();
                                         slots[size_t(i)]->UNIQUE_ID = 900 + i;
                                     }
                                     ASSERT_TRUE(SaveManager::SaveCreationData(slots));
                                 },
                                 2}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace e2e
