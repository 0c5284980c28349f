#pragma once
// The typed view of the game's save files as JSON, for looking into them.
#include <nlohmann/json.hpp>

#include "game/scenes/save_files.h"

namespace author {

// {"x": ..., "y": ..., "ObjectID": ..., ..., "My_CharacterData": null or the look}
nlohmann::ordered_json RecordJson(const game::ObjectSaveData& record);
// The 22 members of a look, in stored order (ID_tou null when absent).
nlohmann::ordered_json LookJson(const game::CharacterData& look);
nlohmann::ordered_json RecordsJson(const game::RecordList& records);

}  // namespace author
