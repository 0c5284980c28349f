#pragma once
// What the character track holds, for the state snapshot: every record on the track in page
// order with the ObjectIDs of the props riding on it. Null without a track.
#include <nlohmann/json.hpp>

namespace game {

nlohmann::json TrackState();

}  // namespace game
