#pragma once
// What the character track holds and shows, for the state snapshot: whether the tray is open or
// busy, its page and sort order, every record on the track in page order with the ObjectIDs of
// the props riding on it, and where each character shown on the tray stands on the screen.
// Null without a track.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

nlohmann::json TrackState(engine::World& world);

}  // namespace game
