#include "game/creation/unique_ids.h"

#include "engine/core/random.h"
#include "game/scenes/save_manager.h"

namespace game {
namespace {

void AddIds(const RecordList& records, std::unordered_set<int32_t>& ids) {
    for (const auto& record : records) {
        if (record && record->My_CharacterData) ids.insert(record->My_CharacterData->UNIQUE_ID);
    }
}

}  // namespace

std::unordered_set<int32_t> StoredUniqueIds(const CreationSlots& slots) {
    std::unordered_set<int32_t> ids;
    for (const auto& look : slots) {
        if (look) ids.insert(look->UNIQUE_ID);
    }
    if (LoadResult<TrackPages> track = SaveManager::LoadTrackData(); track && *track) {
        for (const RecordList& page : **track) AddIds(page, ids);
    }
    for (std::string_view room : SaveManager::RoomFiles) {
        LoadResult<RecordList> read = SaveManager::LoadFromFile(SaveManager::UserFile(room));
        if (read && *read) AddIds(**read, ids);
    }
    return ids;
}

int32_t FreshUniqueId(engine::Random& random, const std::unordered_set<int32_t>& taken) {
    int32_t id = 0;
    while (id == 0 || taken.contains(id)) id = int32_t(random.NextU32());
    return id;
}

}  // namespace game
