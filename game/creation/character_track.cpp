#include "game/creation/character_track.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "game/creation/character_data.h"
#include "game/scenes/save_manager.h"

namespace game {

engine::Handle<CharacterTrack> CharacterTrack::Instance;

void CharacterTrack::Awake() {
    Instance = this;
    ResetData();
}

void CharacterTrack::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void CharacterTrack::ResetData() {
    Characters = SaveManager::LoadTrack();
}

void CharacterTrack::SaveData() {
    const SaveStatus saved = SaveManager::SaveTrackData(Characters);
    if (!saved) engine::Log::Error("the character track was not saved: {}", saved.Err().Message);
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
