/*
 * Builds the game's starting save files from authored scenes and a fixed table of characters. Each
 * of scenes 1 to 3 is loaded into a temporary world, and its active, saveable objects are copied
 * into records that are repaired where the scene leaves something out. The table becomes pages of
 * character records. WriteStartData builds the three rooms before it touches the output folder,
 * then points SaveManager at that folder and saves the rooms, the track and an empty prop list.
 * Repairs are collected as notes and printed, while a scene that fails to load stops the run.
 */
#include "app/author/start_data.h"

#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/scenes/save_manager.h"

namespace author {
namespace {

using game::MavuObject;
using game::SaveManager;

// The pre-made characters of the track, by entry: skin index (-1: no character), clothing
// index, male.
struct TrackEntry {
    int32_t Skin;
    int32_t Cloth;
    bool Male;
};
// A row's position is data too: it sets the character's UNIQUE_ID and whether it is a dwarf. Rows
// with skin -1 therefore stay as placeholders; removing one would renumber all the rows after it.
constexpr TrackEntry kTrackTable[28] = {
    {-1, 2, false},  {1, 14, false},  {2, 15, false},  {3, 16, false},  {4, 33, true},
    {5, 27, true},   {-1, 29, true},  {-1, 26, false}, {8, 23, false},  {9, 21, true},
    {10, 22, true},  {11, 30, false}, {12, 25, false}, {13, 25, false}, {14, 25, false},
    {15, 28, false}, {16, 32, true},  {17, 32, true},  {18, 32, true},  {19, 31, true},
    {20, 34, true},  {-1, 24, false}, {22, 13, false}, {-1, 40, true},  {3, 13, true},
    {4, 14, true},   {5, 15, true},   {6, 16, true}};
constexpr int kFirstDwarfEntry = 24;
constexpr int kCharactersPerPage = 6;
// Gives each scene its own range for the numbers made up here: scene 2 starts at 2000001.
constexpr int32_t kIdsPerScene = 1000000;

// A human's or a dwarf's rig makes a character, whatever number its record was given.
bool HasCharacterRig(const MavuObject& object) {
    return object.GetMavuFunction<game::SpineControl>() ||
           object.GetMavuFunction<game::SpineControlAiRen>();
}

// A carrier can hold several bases, so each one is compared by its BaseID.
bool HasBase(const MavuObject& carrier, int32_t baseId) {
    for (const game::BaseControl* base : carrier.GetMavuFunctions<game::BaseControl>())
        if (base->BaseID == baseId) return true;
    return false;
}

}  // namespace

game::RecordList RoomStartRecords(const std::string& contentDir, int scene,
                                  std::vector<std::string>& notes, std::string& error) {
    engine::ContentLibrary library{engine::ResourcePaths(contentDir)};
    const std::filesystem::path file = library.Paths().SceneFile(scene);
    if (!std::filesystem::exists(file)) {
        notes.push_back("scene " + std::to_string(scene) + ": no " + file.string() +
                        ", the room starts empty");
        // A missing scene file is only noted and `error` stays empty, so the caller goes on and
        // saves an empty room. A file that exists but does not load sets `error` and stops the
        // run.
        return {};
    }
    engine::World world;
    if (!library.LoadScene(world, scene)) {
        error = file.string() + ": the scene does not load";
        return {};
    }
    std::vector<MavuObject*> all;
    for (const auto& root : world.Roots()) root->GetComponentsInChildren(all);

    // Every object of the scene can carry: the pool holds the fixed ones too.
    std::unordered_map<int32_t, MavuObject*> byId;
    std::unordered_set<int32_t> taken;
    for (MavuObject* object : all) {
        const int32_t id = object->MavuSave->ObjectID;
        // ObjectID 0 means "none yet" and is left out, so looking up a ParentObjectID of 0 finds
        // no carrier. When two objects share a number, the first one found is the carrier.
        if (id != 0 && byId.emplace(id, object).second) taken.insert(id);
    }
    game::RecordList records;
    int32_t next = scene * kIdsPerScene;
    for (MavuObject* object : all) {
        // Inactive objects get no record, but they are already in `byId` and can still count as
        // carriers.
        if (!object->IsActiveAndEnabled()) continue;
        const std::string name =
            "scene " + std::to_string(scene) + ": '" + object->GetNode().Name + "'";
        if (HasCharacterRig(*object) && object->MavuSave->PrefabID != SaveManager::CharacterID) {
            notes.push_back(name + " has a character rig: it is saved as a character");
            // Changed on the loaded object, before the record is copied from it, so the record
            // carries the character number as well. The scene file itself is not written.
            object->MavuSave->PrefabID = SaveManager::CharacterID;
        }
        if (!SaveManager::IsSavedObject(*object)) continue;
        auto record = std::make_shared<game::ObjectSaveData>(*object->MavuSave);
        // The world position, since a record has no link to the node's parent and a local position
        // would lose the parent's offset.
        const glm::vec3 p = object->GetNode().WorldPosition();
        record->x = p.x;
        record->y = p.y;
        if (record->ObjectID == 0) {
            // The step comes before the test, so scene 1 tries 1000001 first and moves on to
            // 1000002 if an authored object holds that. Numbers go out in scene order, so a new
            // unnumbered object shifts those of the unnumbered ones after it.
            while (taken.contains(++next)) {
            }
            record->ObjectID = next;
            taken.insert(next);
        }
        if (record->PrefabID == SaveManager::CharacterID && !record->My_CharacterData) {
            notes.push_back(name + " is a character without a look: it gets a plain one");
            record->My_CharacterData = std::make_shared<game::CharacterData>();
        }
        if (record->Attaching) {
            auto carrier = byId.find(record->ParentObjectID);
            // The end test must stay first, as the other two read the carrier. An object cannot
            // stand on itself, and a carrier that is present still needs the base with the wanted
            // number.
            if (carrier == byId.end() || carrier->second == object ||
                !HasBase(*carrier->second, record->ParentBaseID)) {
                notes.push_back(name + ": no base " + std::to_string(record->ParentBaseID) +
                                " on object " + std::to_string(record->ParentObjectID) +
                                " in the scene, so it starts on no base");
                // Only the flag is cleared; the parent numbers stay in the record as authored.
                record->Attaching = false;
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

game::TrackPages StartTrackPages() {
    game::TrackPages pages;
    for (int entry = 0; entry < 28; ++entry) {
        const TrackEntry& row = kTrackTable[entry];
        if (row.Skin == -1) continue;
        auto look = std::make_shared<game::CharacterData>();
        look->IsAiRen = entry >= kFirstDwarfEntry;
        look->IsMale = row.Male;
        look->SkinIndex = row.Skin;
        look->ClothIndex = row.Cloth;
        // Uses the table entry and not a running count, so skipped rows leave gaps: entry 5 gives
        // 1005 and the next character, entry 8, gives 1008.
        look->UNIQUE_ID = 1000 + entry;
        auto record = std::make_shared<game::ObjectSaveData>();
        record->PrefabID = SaveManager::CharacterID;
        record->My_CharacterData = std::move(look);
        // A page is opened only when a character is waiting for it, so no page is left empty. The
        // empty() test guards back().
        if (pages.empty() || pages.back().size() == kCharactersPerPage) pages.emplace_back();
        pages.back().push_back(std::move(record));
    }
    return pages;
}

int WriteStartData(const std::string& contentDir, const std::string& outDir) {
    std::vector<std::string> notes;
    std::vector<game::RecordList> rooms;
    for (int scene = 1; scene <= 3; ++scene) {
        std::string error;
        rooms.push_back(RoomStartRecords(contentDir, scene, notes, error));
        if (!error.empty()) {
            std::fprintf(stderr, "save startdata: %s; nothing written\n", error.c_str());
            return 1;
        }
    }
    std::error_code ec;
    // With `ec` a failure does not throw and is not reported here; the exit status rests on the
    // saves below.
    std::filesystem::create_directories(outDir, ec);
    // Must come before the UserFile calls and the track saves below, which take their folder from
    // this setting.
    SaveManager::SetFolders(outDir, "");
    for (const std::string& note : notes) std::printf("note: %s\n", note.c_str());

    const game::TrackPages pages = StartTrackPages();
    bool ok = true;
    for (int scene = 1; scene <= 3; ++scene) {
        const std::string path = SaveManager::UserFile(SaveManager::RoomFile(scene));
        const game::RecordList& records = rooms[size_t(scene - 1)];
        // The save stands left of && so that it runs even after an earlier failure; the other way
        // round, one failed file would skip the rest.
        ok = SaveManager::SaveToFile(path, records) && ok;
        std::printf("%s: %zu records from scene %d\n", path.c_str(), records.size(), scene);
    }
    ok = SaveManager::SaveTrackData(pages) && ok;
    size_t characters = 0;
    for (const game::RecordList& page : pages) characters += page.size();
    std::printf("%s: %zu characters on %zu pages\n",
                SaveManager::UserFile(SaveManager::CharacterTrack).c_str(), characters,
                pages.size());
    ok = SaveManager::SaveTrackProps({}) && ok;
    std::printf("%s: empty\n", SaveManager::UserFile(SaveManager::TrackProps).c_str());
    return ok ? 0 : 1;
}

}  // namespace author
