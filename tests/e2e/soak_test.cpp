// Hours of play without a fault: seeded random games by several fingers at once (taps, holds,
// carries, flicks, two props carried together, the room scrolled under a carried prop, drops
// on everything) through the three rooms and their doors. Each leg is one launch of the game
// that plays a room and leaves it through a door or the home button; after every leg (a scene
// change, then the quit) every save file passes `save check`, no object or character is doubled,
// none is lost but food eaten and clothes put on, nothing hangs on a carrier that is not there or
// in a cycle of carriers, nothing that stood on a base floats without one, and the game's own check
// of what each object sits on finds nothing wrong.
// TALETOWN_SOAK_MINUTES sets how long it plays (`./test --soak MINUTES`); without it, a short
// round of legs under a minute.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "frame_layout.h"
#include "game/scenes/save_files.h"
#include "game/scenes/save_manager.h"
#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using game::RecordList;
using game::SaveManager;

constexpr int kStreet = 1, kDwarfHouse = 2, kWitchHouse = 3;
const std::string kChange = "frames 420\n";
// Drags the wall far to the right: the camera stops at the room's left end, by the front door.
const std::string kScrollToLeftEnd =
    "down 1 100 560\nmove 1 90000 560 10\nframes 5\nup 1\nframes 5\n";
constexpr double kDwarfsFrontDoorX = -49, kDwarfsFrontDoorY = 5.7;
constexpr double kWitchsFrontDoorX = -31.6, kWitchsFrontDoorY = 5.65;

std::string Num(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// A prop or character a finger can take: a movable object on a base, on the screen.
struct Target {
    double X, Y;
};

std::vector<Target> TakeableIn(const nlohmann::json& state) {
    std::vector<Target> found;
    for (const auto& object : state["objects"]) {
        const int prefab = object["PrefabID"];
        const double sx = object["screen"][0], sy = object["screen"][1];
        if ((prefab > 0 || prefab == SaveManager::CharacterID) &&
            !object["parent_base"].is_null() && object["active"] == true && sx > 20 && sx < 1260 &&
            sy > 20 && sy < 700)
            found.push_back({object["x"], object["y"]});
    }
    return found;
}

// One leg's random play: `actions` steps by up to three fingers.
std::string RandomPlay(std::mt19937& random, const std::vector<Target>& targets, int actions) {
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto anywhere = [&] { return Num(40 + pick(1200)) + " " + Num(40 + pick(560)); };
    auto floorPoint = [&] { return Num(60 + pick(1160)) + " " + Num(60 + pick(330)); };
    auto target = [&] {
        const Target& t = targets[size_t(pick(int(targets.size())))];
        return W(t.X) + " " + W(t.Y);
    };
    std::string script;
    for (int a = 0; a < actions; ++a) {
        const int kind = targets.empty() ? 6 + pick(3) : pick(9);
        switch (kind) {
            case 0:  // carried and put down somewhere on the floor
            case 1:
                script += "down 0 " + target() + "\nframes 12\nmove 0 " + floorPoint() + " " +
                          Num(8 + pick(20)) + "\nframes 5\nup 0\nframes 8\n";
                break;
            case 2:  // dropped on another thing: a plate, a hand, a shelf, a character
                script += "down 0 " + target() + "\nframes 12\nmove 0 " + target() + " 15\n" +
                          "frames 5\nup 0\nframes 8\n";
                break;
            case 3:  // flicked away
                script += "down 0 " + target() + "\nframes 12\nmove 0 " + anywhere() +
                          " 2\nup 0\nframes 10\n";
                break;
            case 4:  // two children carry two things at once
                script += "down 0 " + target() + "\ndown 1 " + target() + "\nframes 12\nmove 0 " +
                          floorPoint() + " 10\nmove 1 " + floorPoint() + " 10\nup 0\nframes 2\n" +
                          "up 1\nframes 8\n";
                break;
            case 5:  // one carries, the other scrolls the room
                script += "down 0 " + target() + "\nframes 12\ndown 1 " + Num(200 + pick(800)) +
                          " 640\nmove 1 " + Num(200 + pick(800)) + " 640 10\nup 1\nmove 0 " +
                          floorPoint() + " 6\nup 0\nframes 8\n";
                break;
            case 6:  // a tap, or a long press
                script += "down 0 " + anywhere() + "\nframes " + Num(pick(3) ? 3 : 40) +
                          "\nup 0\nframes 4\n";
                break;
            case 7:  // a hand on the screen: three fingers at once
                script += "down 0 " + anywhere() + "\ndown 1 " + anywhere() + "\ndown 2 " +
                          anywhere() + "\nframes " + Num(2 + pick(20)) +
                          "\nup 0\nup 1\nup 2\nframes 4\n";
                break;
            default:  // the room dragged one way or the other
                script += "down 0 " + Num(300 + pick(700)) + " 600\nmove 0 " +
                          Num(100 + pick(1100)) + " 600 " + Num(3 + pick(20)) +
                          "\nup 0\nframes 6\n";
                break;
        }
    }
    // Everything let go has landed.
    return script + "frames 60\n";
}

// Through a door (or the home button) out of `scene`; returns the room it leads to.
int Leave(int scene, std::mt19937& random, const FrameLayout& layout, std::string& script) {
    if (scene == kStreet) {
        const bool dwarfs = random() % 2;
        script += "key P\nframes 45\n" + TapAt(dwarfs ? layout.Navi[4] : layout.Navi[0]) +
                  TapAt(dwarfs ? layout.DwarfDoor : layout.WitchDoor);
        return dwarfs ? kDwarfHouse : kWitchHouse;
    }
    if (random() % 2) {
        script += TapAt(layout.Home);
    } else {
        const bool dwarfs = scene == kDwarfHouse;
        script += kScrollToLeftEnd + "down 0 " + W(dwarfs ? kDwarfsFrontDoorX : kWitchsFrontDoorX) +
                  " " + W(dwarfs ? kDwarfsFrontDoorY : kWitchsFrontDoorY) +
                  "\nframes 3\nup 0\nframes 3\n";
    }
    return kStreet;
}

std::string SceneName(int scene) {
    return std::to_string(scene);
}

// The text of the template of `prefab`, or nothing.
std::string TemplateText(int prefab) {
    std::ifstream in(TALETOWN_SOURCE_DIR "/content/Prefabs2/" + std::to_string(prefab) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The template of `prefab` says it is food or clothing: eating and dressing use such props up.
bool UsedUpInPlay(int prefab) {
    const std::string text = TemplateText(prefab);
    return text.find("\"IsFood\": true") != std::string::npos ||
           text.find("\"IsCloth\": true") != std::string::npos;
}

// The template of `prefab` floats where it is let go (the witch's flying broom).
bool FloatsByDesign(int prefab) {
    return TemplateText(prefab).find("\"type\": \"BroomControl\"") != std::string::npos;
}

// What a state shows of one room at rest.
struct RoomCheck {
    // Objects seen free of any base when the room was first seen: its fixed furniture.
    std::map<int, std::set<int>> freeAtFirstSight;

    void Check(int scene, const nlohmann::json& state, const std::string& when) {
        // A room half built behind the loading screen is not at rest yet.
        if (state["frame"]["loading"] == true || state["frame"]["loading_screen"] == true) return;
        std::map<int, int> carrier;
        std::set<int> ids, free;
        for (const auto& object : state["objects"]) {
            const int id = object["ObjectID"];
            if (id == 0 || object["active"] != true) continue;
            EXPECT_TRUE(ids.insert(id).second) << when << ": object " << id << " twice";
            if (object["parent_base"].is_null() && !FloatsByDesign(object["PrefabID"]))
                free.insert(id);
            else if (!object["parent_object"].is_null() && object.value("on_track", false) != true)
                carrier[id] = object["parent_object"];  // the tray carries its riders itself
        }
        auto first = freeAtFirstSight.try_emplace(scene, free);
        for (int id : free)
            EXPECT_TRUE(first.first->second.contains(id))
                << when << ": object " << id << " floats without a base";
        for (const auto& [id, on] : carrier) {
            EXPECT_TRUE(ids.contains(on))
                << when << ": object " << id << " on a carrier " << on << " that is not there";
            int at = id;
            for (size_t step = 0; step <= carrier.size() && carrier.contains(at); ++step) {
                at = carrier[at];
                ASSERT_NE(at, id) << when << ": object " << id << " is in a cycle of carriers";
            }
        }
    }
};

// What the save files hold after a leg.
struct SavedObject {
    int PrefabID = 0;
    // A character with an identity of its own, which the tray may carry to another room.
    bool Travels = false;
};

struct Saved {
    std::map<std::string, std::map<int, SavedObject>> objects;  // room file -> ObjectID -> it
    std::map<int, std::string> characters;                      // UNIQUE_ID -> where
    std::map<int, std::string> fileOf;                          // ObjectID -> its room file
    std::set<int> onTrack;  // ObjectIDs of the props riding on the track

    static Saved Read(const std::string& data, const std::string& when) {
        Saved saved;
        auto characters = [&](const RecordList& records, const std::string& where) {
            for (const auto& record : records) {
                if (!record->My_CharacterData) continue;
                const int id = record->My_CharacterData->UNIQUE_ID;
                if (id == 0) continue;  // a room's own guest, known by its ObjectID
                auto [at, fresh] = saved.characters.try_emplace(id, where);
                EXPECT_TRUE(fresh)
                    << when << ": character " << id << " in " << at->second << " and in " << where;
            }
        };
        for (std::string_view room : SaveManager::RoomFiles) {
            const std::string name(room);
            auto read = SaveManager::LoadFromFile(data + name);
            if (!read || !*read) {
                ADD_FAILURE() << when << ": " << name << " cannot be read";
                continue;
            }
            std::map<int, int> carriers;
            for (const auto& record : **read) {
                auto [in, alone] = saved.fileOf.try_emplace(record->ObjectID, name);
                EXPECT_TRUE(alone || in->second == name)
                    << when << ": object " << record->ObjectID << " in " << in->second << " and in "
                    << name;
                const bool travels =
                    record->My_CharacterData && record->My_CharacterData->UNIQUE_ID != 0;
                auto [at, fresh] = saved.objects[name].try_emplace(
                    record->ObjectID, SavedObject{record->PrefabID, travels});
                EXPECT_TRUE(fresh)
                    << when << ": " << name << " holds object " << record->ObjectID << " twice";
                if (record->Attaching) carriers[record->ObjectID] = record->ParentObjectID;
            }
            for (const auto& [id, on] : carriers) {
                int at = id;
                for (size_t step = 0; step <= carriers.size() && carriers.contains(at); ++step) {
                    at = carriers[at];
                    if (at != id) continue;
                    ADD_FAILURE() << when << ": " << name << ": object " << id
                                  << " is in a cycle of carriers";
                    break;
                }
            }
            characters(**read, name);
        }
        if (auto pages = SaveManager::LoadTrackData(); pages && *pages) {
            for (const RecordList& page : **pages) characters(page, "the character track");
        }
        if (auto props = SaveManager::LoadFromFile(data + "/TrackProps"); props && *props) {
            for (const auto& record : **props) saved.onTrack.insert(record->ObjectID);
        }
        return saved;
    }

    // Nothing that was saved before is gone, but what play uses up. A prop may have gone to
    // another room with the character holding it, or ride on the track.
    void KeepsAllOf(const Saved& before, const std::string& when) const {
        for (const auto& [room, saved] : before.objects) {
            for (const auto& [id, object] : saved) {
                if (object.Travels || UsedUpInPlay(object.PrefabID)) continue;
                EXPECT_TRUE(fileOf.contains(id) || onTrack.contains(id))
                    << when << ": object " << id << " (template " << object.PrefabID
                    << ") lost from " << room;
            }
        }
        for (const auto& [id, where] : before.characters)
            EXPECT_TRUE(characters.contains(id))
                << when << ": character " << id << " (was in " << where << ") lost";
    }
};

void CheckSaveFiles(const std::string& data, const std::string& when) {
    for (const char* file : {"longscene", "airenfang", "nvwufang", "CharacterTrack", "TrackProps",
                             "CharacterCreation"}) {
        const std::string path = data + "/" + file;
        if (std::string(file) == "CharacterCreation" && !fs::exists(path)) continue;
        std::string output;
        EXPECT_EQ(RunProgram({TALETOWN_AUTHOR_EXE, "save", "check", path}, output), 0)
            << when << ": " << output;
    }
}

// How many objects of `before` stand elsewhere in `after` (the same room).
int Moved(const nlohmann::json& before, const nlohmann::json& after) {
    std::map<int, std::pair<double, double>> at;
    for (const auto& object : before["objects"])
        at[object["ObjectID"]] = {object["x"], object["y"]};
    int moved = 0;
    for (const auto& object : after["objects"]) {
        auto it = at.find(object["ObjectID"]);
        moved += it != at.end() && (std::abs(it->second.first - double(object["x"])) > 0.05 ||
                                    std::abs(it->second.second - double(object["y"])) > 0.05);
    }
    return moved;
}

double SoakMinutes() {
    const char* minutes = std::getenv("TALETOWN_SOAK_MINUTES");
    return minutes && *minutes ? std::atof(minutes) : 0.0;
}

TEST(Soak, SeededRandomPlayThroughEveryRoomAndDoorLosesAndBreaksNothing) {
    const FrameLayout& layout = ShownLayout();
    const std::string dir = FreshDir("soak");
    const std::string data = dir + "/data";
    const double minutes = SoakMinutes();
    SaveManager::SetFolders(data, TALETOWN_SOURCE_DIR "/content/startdata");
    // The short round: the street and the houses five times each, well under a minute.
    const int shortLegs = 10;
    const auto start = std::chrono::steady_clock::now();
    auto elapsedMinutes = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    };
    std::mt19937 random(0x50A4);
    RoomCheck rooms;
    int scene = kStreet;
    Saved before;
    bool first = true;
    int leg = 0, moved = 0, stuck = 0;
    for (; minutes > 0 ? elapsedMinutes() < minutes : leg < shortLegs; ++leg) {
        const std::string when = "leg " + std::to_string(leg) + " (room " + SceneName(scene) + ")";
        // The developers' P key opens the street's bar, the way to its doors.
        const std::vector<std::string> args = {"--scene", SceneName(scene), "--seed",
                                               std::to_string(random()), "--debug-keys"};
        // A first look at the room as it is entered, to aim the fingers at what is there.
        GameRun look = RunGame(dir, "frames 30\n", args);
        ASSERT_EQ(look.ExitStatus, 0) << when << look.Output;
        if (first) before = Saved::Read(data, "the start");
        first = false;
        rooms.Check(scene, look.State, when + " entered");

        std::string script =
            RandomPlay(random, TakeableIn(look.State), 30) + "state " + dir + "/played.json\n";
        const int next = Leave(scene, random, layout, script);
        script += kChange;
        GameRun run = RunGame(dir, script, args);
        ASSERT_EQ(run.ExitStatus, 0) << when << run.Output;
        const nlohmann::json played = ReadJson(dir + "/played.json");
        // What each object sits on is consistent mid-leg too (RunGame checks the ends).
        ExpectAttachmentsHold(played);
        // A random tap may find a door or the home button itself: the room then changes early,
        // and the leg ends wherever that led.
        const bool stayed = played["scene"] == scene;
        if (stayed) {
            // The way out is tapped where it is in a room left as it was: an open tray lowers the
            // view, and a prop under the finger that scrolls to a house's front door is carried
            // instead. Such a leg plays on in its room; most legs must find their door.
            if (run.State["scene"] != next) {
                ++stuck;
                std::cout << when << ": the way out was not where the leg tapped\n";
            }
            moved += Moved(look.State, played);
        }
        if (played["scene"].is_number()) rooms.Check(played["scene"], played, when + " played");
        if (run.State["scene"].is_number())
            rooms.Check(run.State["scene"], run.State, when + " arrived");

        CheckSaveFiles(data, when);
        const Saved after = Saved::Read(data, when);
        after.KeepsAllOf(before, when);
        before = after;
        if (::testing::Test::HasFatalFailure()) return;
        // A tap on the street's home button leads to the title: play on from the street.
        const int ended = run.State["scene"].is_number() ? int(run.State["scene"]) : kStreet;
        scene = ended >= kStreet && ended <= kWitchHouse ? ended : kStreet;
    }
    // The fingers did play: things were carried about in every leg.
    EXPECT_GT(moved, 2 * leg);
    EXPECT_LE(stuck, leg / 10 + 1) << "too many legs found no way out";
    std::cout << "soak: " << leg << " legs in " << elapsedMinutes() << " minutes, " << moved
              << " objects moved\n";
}

}  // namespace
}  // namespace e2e
