#pragma once
// The persisted record of one interactive object. Records are shared, not copied: a rebuilt
// object holds the very record that was read from its room file, so later changes to the object
// are changes to that list.
#include <cstdint>
#include <memory>

#include "game/creation/character_data.h"

namespace game {

struct ObjectSaveData {
    float x = 0;
    float y = 0;
    // Identity within its room's file; 0: never initialised, never saved.
    int32_t ObjectID = 0;
    // Sat on a base when written; then ParentObjectID and ParentBaseID name that base.
    bool Attaching = false;
    int32_t ParentObjectID = 0;
    int32_t ParentBaseID = 0;
    // > 0: rebuilt from "Prefabs2/<PrefabID>"; -50: a character; otherwise fixed room layout.
    int32_t PrefabID = 0;
    // When last picked up, local time: day of the year × 1440 + hour × 60 + minute. Days count
    // from 1, so 1 January at midnight is 1440: a stamp that orders, not a count of minutes.
    float LastModifiedTime = 0;
    // The look of a character; null for every other object.
    std::shared_ptr<CharacterData> My_CharacterData;
};

}  // namespace game
