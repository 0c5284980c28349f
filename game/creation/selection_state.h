#pragma once
// What the character selection shows, for the state snapshot: the view, the slot opened last,
// the 20 slots and the editor's open panel. Null outside scene 4.
#include <nlohmann/json.hpp>

namespace game {

nlohmann::json SelectionState();

}  // namespace game
