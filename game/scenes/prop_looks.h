#pragma once
// What play changed about a prop that the room file has no place for: a candle blown out, a
// lamp lit, a cupboard left open, night in the street, the saucer left down, the light show on,
// a food cooked, a glass, a tankard or the bucket left full, the water in the vat. The room files
// keep their standard shape (other readers of the format rely on it); these looks go in a small
// JSON file beside each one, "<room file>.looks", written with the room and read back when the
// room is built again:
//
//   {"looks": {"2201": {"swapped": true}, "3011": {"open": true}, "Lamp": {"swapped": true},
//              "Sky sun": {"day": false}, "Saucer": {"down": true}, "Light show": {"on": true},
//              "2213": {"cooked": true}, "2411": {"drink": [1, 0.6, 0.1, 1]}, "2417": {"full": true}}}
//
// A prop is named by its ObjectID, or by its node's name when it is part of the room's fixed
// layout (ObjectID 0, like the street's lamp).
#include <string>

#include <nlohmann/json.hpp>

#include "game/scenes/save_file_io.h"

namespace engine {
class World;
}

namespace game {

// The looks file beside `roomFile`.
std::string LooksFileOf(const std::string& roomFile);

// The looks of every prop of the room that has one to keep.
nlohmann::json CollectPropLooks(engine::World& world);
// Gives the room's props the looks in `looks` (as CollectPropLooks makes it); props it does not
// name, and names of props not in the room, are left alone.
void ApplyPropLooks(engine::World& world, const nlohmann::json& looks);

// Writes the room's looks beside its room file.
SaveStatus SavePropLooks(engine::World& world, const std::string& roomFile);
// Reads them back and applies them. A missing file leaves the first looks; a damaged one is set
// aside as "<file>.damaged" with a log line, and the first looks stay.
void RestorePropLooks(engine::World& world, const std::string& roomFile);

}  // namespace game
