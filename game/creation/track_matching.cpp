/*
 * Compares save records by scanning the lists they are in. GetMatchDatas builds on CompareParent
 * to follow attachments from carrier to rider, and the character functions share IsCharacter,
 * which makes sure there is character data to read. List entries must not be null.
 */
#include "game/creation/track_matching.h"

#include <algorithm>

#include "game/scenes/save_manager.h"

namespace game {
namespace {

bool IsCharacter(const ObjectSaveData& record) {
    return record.PrefabID == SaveManager::CharacterID && record.My_CharacterData;
}

// Compares pointers, so another record with the same contents does not count.
bool Holds(const RecordList& list, const std::shared_ptr<ObjectSaveData>& record) {
    return std::ranges::find(list, record) != list.end();
}

}  // namespace

bool CompareObjectID(const ObjectSaveData& record, const RecordList& list) {
    return std::ranges::any_of(
        list, [&](const auto& other) { return other->ObjectID == record.ObjectID; });
}

bool CompareID(const ObjectSaveData& record, const RecordList& list) {
    if (!IsCharacter(record)) return false;
    const int32_t id = record.My_CharacterData->UNIQUE_ID;
    return std::ranges::any_of(list, [&](const auto& other) {
        return IsCharacter(*other) && other->My_CharacterData->UNIQUE_ID == id;
    });
}

bool CompareParent(const ObjectSaveData& record, const RecordList& list) {
    if (!record.Attaching) return false;
    return std::ranges::any_of(
        list, [&](const auto& other) { return other->ObjectID == record.ParentObjectID; });
}

RecordList GetMatchDatas(RecordList& parents, const RecordList& props) {
    RecordList found;
    // A prop may be listed before its carrier, so passes repeat until one adds nothing. With
    // parent 1 and props 3 (on 2) and 2 (on 1), the first pass adds 2 and the second adds 3.
    // Skipping props already held also ends loops.
    for (bool added = true; added;) {
        added = false;
        for (const auto& prop : props) {
            if (Holds(parents, prop) || !CompareParent(*prop, parents)) continue;
            found.push_back(prop);
            parents.push_back(prop);
            added = true;
        }
    }
    return found;
}

RecordList CharacterRecords(const RecordList& records) {
    RecordList characters;
    for (const auto& record : records)
        if (IsCharacter(*record)) characters.push_back(record);
    return characters;
}

}  // namespace game
