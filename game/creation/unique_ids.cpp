/*
 * Collects the identities in use into one set and draws new ones that are not in it.
 * RepairUniqueIds gathers that set from all stores before it changes a record, then goes through
 * the room files and last the track, adding each identity it hands out.
 */
#include "game/creation/unique_ids.h"

#include "engine/core/log.h"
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
    // Starting at 0 forces at least one draw, and 0 is refused even when `taken` lacks it, since
    // it means no identity. The cast can give negative identities.
    int32_t id = 0;
    while (id == 0 || taken.contains(id)) id = int32_t(random.NextU32());
    return id;
}

int RepairUniqueIds(engine::Random& random, const CreationSlots& slots) {
    std::unordered_set<int32_t> taken = StoredUniqueIds(slots);
    int repaired = 0;
    // Gives the records of one file that need it a fresh identity; true when any changed.
    auto repair = [&](const RecordList& records) {
        bool changed = false;
        for (const auto& record : records) {
            CharacterData* look = record ? record->My_CharacterData.get() : nullptr;
            // Character data on a record of another prefab is left as it is, even with identity 0.
            if (!look || record->PrefabID != SaveManager::CharacterID) continue;
            if (look->UNIQUE_ID != 0) continue;
            look->UNIQUE_ID = FreshUniqueId(random, taken);
            // Added at once, so that later records, in this file or the next, cannot draw the same
            // identity.
            taken.insert(look->UNIQUE_ID);
            changed = true;
            ++repaired;
        }
        return changed;
    };
    for (std::string_view room : SaveManager::RoomFiles) {
        const std::string path = SaveManager::UserFile(room);
        LoadResult<RecordList> read = SaveManager::LoadFromFile(path);
        // The records are changed in place through their pointers, so the list just read is the
        // one to write back.
        if (read && *read && repair(**read)) (void)SaveManager::SaveToFile(path, **read);
    }
    if (LoadResult<TrackPages> track = SaveManager::LoadTrackData(); track && *track) {
        bool changed = false;
        // The call to repair must stay left of the ||: the other way round, the first changed page
        // would keep all later pages from being repaired.
        for (const RecordList& page : **track) changed = repair(page) || changed;
        if (changed) (void)SaveManager::SaveTrackData(**track);
    }
    if (repaired > 0)
        engine::Log::Warning("{} characters had no identity: each has its own now", repaired);
    return repaired;
}

}  // namespace game
