#include "game/creation/character_track.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/creation/character_data.h"
#include "game/creation/unique_ids.h"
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
    const SaveStatus saved = SaveManager::SaveTrackData(Characters);
    if (!saved) engine::Log::Error("the character track was not saved: {}", saved.Err().Message);
}

void CharacterTrack::SavePropsData(bool writeToFile) {
    if (writeToFile) {
        const SaveStatus saved = SaveManager::SaveTrackProps(TrackProps);
        if (!saved) engine::Log::Error("the track's props were not saved: {}", saved.Err().Message);
        return;
    }
    engine::Node* tray = Track.Get();
    if (!tray) return;
    std::vector<MavuObject*> objects;
    tray->GetComponentsInChildren(objects);
    for (MavuObject* object : objects) {
        ObjectSaveData& record = *object->MavuSave;
        if (record.ObjectID == 0 || record.PrefabID <= 0) continue;
        const bool held = std::ranges::any_of(
            TrackProps, [&](const auto& kept) { return kept->ObjectID == record.ObjectID; });
        if (held) continue;
        SaveManager::UpdateRecord(*object);
        TrackProps.push_back(object->MavuSave);
    }
}

void CharacterTrack::AddData(const CharacterData& data) {
    auto record = std::make_shared<ObjectSaveData>();
    record->PrefabID = SaveManager::CharacterID;
    record->My_CharacterData = std::make_shared<CharacterData>(data);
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
