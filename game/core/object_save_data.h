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
    // Minutes since the start of the year, local time, when last picked up.
    float LastModifiedTime = 0;
    // The look of a character; null for every other object.
    std::shared_ptr<CharacterData> My_CharacterData;
};

}  // namespace game
