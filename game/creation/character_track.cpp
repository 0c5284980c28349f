#include "game/creation/character_track.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/creation/character_data.h"
#include "game/creation/track_matching.h"
#include "game/creation/unique_ids.h"
#include "game/interaction/selection_control.h"
#include "game/scenes/save_manager.h"

namespace game {
namespace {

bool IsCharacterRecord(const std::shared_ptr<ObjectSaveData>& record) {
    return record && record->PrefabID == SaveManager::CharacterID && record->My_CharacterData;
}

// Leaves out of the pages what is not a character: the tray could not show it.
void KeepOnlyCharacters(TrackPages& pages) {
    size_t dropped = 0;
    for (RecordList& page : pages) dropped += std::erase_if(page, std::not_fn(IsCharacterRecord));
    if (dropped > 0)
        engine::Log::Warning("{}: {} records on its pages are no characters; left them out",
                             SaveManager::UserFile(SaveManager::CharacterTrack), dropped);
}

bool IsRoom(int scene) {
    return !SaveManager::RoomFile(scene).empty();
}

// The records of room `scene`'s file; none (logged) when it cannot be read, and then the track
// leaves that room alone: loading it later sets it aside for its shipped copy.
std::optional<RecordList> ReadRoom(int scene) {
    const std::string path = SaveManager::UserFile(SaveManager::RoomFile(scene));
    LoadResult<RecordList> read = SaveManager::LoadFromFile(path);
    if (read && *read) return std::move(**read);
    engine::Log::Warning("{}: the track leaves it alone: {}", path,
                         read ? "no list of object records" : read.Err().Message);
    return std::nullopt;
}

void WritePages(const TrackPages& pages) {
    const SaveStatus saved = SaveManager::SaveTrackData(pages);
    if (!saved) engine::Log::Error("the character track was not saved: {}", saved.Err().Message);
}

void WriteProps(const RecordList& props) {
    const SaveStatus saved = SaveManager::SaveTrackProps(props);
    if (!saved) engine::Log::Error("the track's props were not saved: {}", saved.Err().Message);
}

void WriteRoom(int scene, const RecordList& records) {
    const SaveStatus saved =
        SaveManager::SaveToFile(SaveManager::UserFile(SaveManager::RoomFile(scene)), records);
    if (!saved) engine::Log::Error("room {} was not saved: {}", scene, saved.Err().Message);
}

RecordList RoomCharacters(int scene) {
    return CharacterRecords(ReadRoom(scene).value_or(RecordList()));
}

// Removes, from the last record to the first, every record of `records` that `drop` names.
template <class Drop>
void RemoveWhere(RecordList& records, Drop drop) {
    for (size_t i = records.size(); i-- > 0;) {
        if (drop(*records[i])) records.erase(records.begin() + std::ptrdiff_t(i));
    }
}

}  // namespace

engine::Handle<CharacterTrack> CharacterTrack::Instance;

void CharacterTrack::Awake() {
    Instance = this;
    LoadResult<CreationSlots> slots = SaveManager::LoadCreationData();
    RepairUniqueIds(GetWorld().Random(), slots && *slots ? **slots : CreationSlots());
    ResetData();
}

void CharacterTrack::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void CharacterTrack::ResetData() {
    Characters = SaveManager::LoadTrack();
    KeepOnlyCharacters(Characters);
    TrackProps = SaveManager::LoadRoom(SaveManager::TrackProps);
}

void CharacterTrack::SaveData() {
    WritePages(Characters);
}

void CharacterTrack::SavePropsData(bool writeToFile) {
    if (writeToFile) {
        WriteProps(TrackProps);
    } else {
        CollectTrayProps(TrackProps);
    }
}

void CharacterTrack::CollectTrayProps(RecordList& into) const {
    engine::Node* tray = Track.Get();
    if (!tray) return;
    std::vector<MavuObject*> objects;
    tray->GetComponentsInChildren(objects);
    for (MavuObject* object : objects) {
        ObjectSaveData& record = *object->MavuSave;
        if (record.ObjectID == 0 || record.PrefabID <= 0) continue;
        if (CompareObjectID(record, into)) continue;
        SaveManager::UpdateRecord(*object);
        into.push_back(object->MavuSave);
    }
}

void CharacterTrack::SaveNow(int thisScene) {
    if (!IsRoom(thisScene)) return;
    RecordList standing = SaveManager::CurrentSceneRecords(GetWorld());
    for (int scene = 1; scene <= 3; ++scene) {
        if (scene == thisScene) continue;
        RecordList room = ReadRoom(scene).value_or(RecordList());
        standing.insert(standing.end(), room.begin(), room.end());
    }
    const RecordList inRooms = CharacterRecords(standing);
    TrackPages pages = Characters;
    for (RecordList& page : pages)
        RemoveWhere(page, [&](const ObjectSaveData& r) { return CompareID(r, inRooms); });
    // The props on the tray now, and those kept for characters not on it.
    RecordList props = TrackProps;
    CollectTrayProps(props);
    RemoveWhere(props, [&](const ObjectSaveData& r) { return CompareObjectID(r, standing); });
    WritePages(pages);
    WriteProps(props);
}

bool CharacterTrack::OnAPage(const ObjectSaveData& character) const {
    return std::ranges::any_of(Characters,
                               [&](const RecordList& page) { return CompareID(character, page); });
}

void CharacterTrack::AddDataFromOtherScene(int thisScene) {
    if (!IsRoom(thisScene)) return;
    // What stands in this room is not on the track as well (a game killed between writing the
    // room and the track may have left it in both files).
    const RecordList room = ReadRoom(thisScene).value_or(RecordList());
    const RecordList here = CharacterRecords(room);
    for (RecordList& page : Characters)
        RemoveWhere(page, [&](const ObjectSaveData& r) { return CompareID(r, here); });
    RemoveWhere(TrackProps, [&](const ObjectSaveData& r) { return CompareObjectID(r, room); });
    if (Characters.empty()) Characters.emplace_back();
    // What is on the track already (the room entered again before the tray's riders were put
    // back) stays as the tray left it: a second copy would be put back into a room twice.
    RecordList picked;
    for (int scene = 1; scene <= 3; ++scene) {
        if (scene == thisScene) continue;
        for (const auto& character : RoomCharacters(scene)) {
            if (!OnAPage(*character)) Characters.front().push_back(character);
            picked.push_back(character);
        }
    }
    // Fresh records of the same rooms: the props those characters hold, at any depth (a
    // character held by another is on the page already).
    for (int scene = 1; scene <= 3; ++scene) {
        if (scene == thisScene) continue;
        RecordList props = ReadRoom(scene).value_or(RecordList());
        std::erase_if(props, [](const auto& r) { return r->PrefabID == SaveManager::CharacterID; });
        for (const auto& prop : GetMatchDatas(picked, props))
            if (!CompareObjectID(*prop, TrackProps)) TrackProps.push_back(prop);
    }
}

void CharacterTrack::TrimData(int thisScene) {
    const RecordList here = IsRoom(thisScene) ? RoomCharacters(thisScene) : RecordList();
    // A character brought into this room leaves the room it came from.
    for (int scene = 1; scene <= 3; ++scene) {
        if (scene == thisScene) continue;
        std::optional<RecordList> records = ReadRoom(scene);
        if (!records) continue;
        RemoveWhere(*records, [&](const ObjectSaveData& r) { return CompareID(r, here); });
        WriteRoom(scene, *records);
    }
    // Every character standing in a room leaves the track.
    RecordList placed;
    for (int scene = 1; scene <= 3; ++scene) {
        for (const auto& character : RoomCharacters(scene)) placed.push_back(character);
    }
    for (RecordList& page : Characters)
        RemoveWhere(page, [&](const ObjectSaveData& r) { return CompareID(r, placed); });
    SavePropsData(false);

    std::array<std::optional<RecordList>, 3> rooms = {ReadRoom(1), ReadRoom(2), ReadRoom(3)};
    const RecordList left =
        IsRoom(thisScene) ? rooms[size_t(thisScene - 1)].value_or(RecordList()) : RecordList();
    for (int scene = 1; scene <= 3; ++scene) {
        std::optional<RecordList>& records = rooms[size_t(scene - 1)];
        if (!records) continue;
        // An object now in this room leaves every other room; one riding on the track is in none.
        if (scene != thisScene)
            RemoveWhere(*records,
                        [&](const ObjectSaveData& r) { return CompareObjectID(r, left); });
        RemoveWhere(*records,
                    [&](const ObjectSaveData& r) { return CompareObjectID(r, TrackProps); });
    }
    // Track props hanging on a character who stands in a room go into that room's file.
    RecordList moved;
    for (std::optional<RecordList>& records : rooms) {
        if (!records) continue;
        RecordList back;
        for (const auto& character : CharacterRecords(*records)) {
            RecordList parents = {character};
            RecordList found = GetMatchDatas(parents, TrackProps);
            back.insert(back.end(), found.begin(), found.end());
        }
        moved.insert(moved.end(), back.begin(), back.end());
        records->insert(records->end(), back.begin(), back.end());
    }
    std::erase_if(TrackProps,
                  [&](const auto& prop) { return std::ranges::find(moved, prop) != moved.end(); });
    for (int scene = 1; scene <= 3; ++scene) {
        if (rooms[size_t(scene - 1)]) WriteRoom(scene, *rooms[size_t(scene - 1)]);
    }
}

void CharacterTrack::AddData(const CharacterData& data) {
    auto record = std::make_shared<ObjectSaveData>();
    record->PrefabID = SaveManager::CharacterID;
    record->My_CharacterData = std::make_shared<CharacterData>(data);
    // Just made counts as just played with: the tray shows it first, not pages away.
    record->LastModifiedTime = PlayTime(GetWorld().Clock().Now());
    if (Characters.empty()) Characters.emplace_back();
    Characters.front().push_back(std::move(record));
    SaveData();
}

void CharacterTrack::TryUpdateTrack(const CharacterData& data) {
    for (RecordList& page : Characters) {
        for (const auto& record : page) {
            CharacterData* look = record ? record->My_CharacterData.get() : nullptr;
            if (look && look->UNIQUE_ID == data.UNIQUE_ID) look->CopyEditorFields(data);
        }
    }
    SaveData();
}

namespace {
const bool registered = engine::RegisterComponent<CharacterTrack>("CharacterTrack");
}  // namespace

}  // namespace game
