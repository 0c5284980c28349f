/*
 * Asks RoomMotionOn once, at start, and deactivates its own node if the answer is no; nothing here
 * reactivates it.
 */
#include "game/props/decor/room_ambience.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/core/room_motion.h"

namespace game {

void RoomAmbience::Start() {
    if (!RoomMotionOn()) GetNode().SetActive(false);
}

namespace {
const bool registered = engine::RegisterComponent<RoomAmbience>("RoomAmbience", [](auto&) {});
}  // namespace

}  // namespace game
