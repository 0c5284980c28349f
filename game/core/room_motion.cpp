/*
 * Holds one flag for the whole program, on until set.
 */
#include "game/core/room_motion.h"

namespace game {

namespace {
bool roomMotion = true;
}  // namespace

bool RoomMotionOn() {
    return roomMotion;
}

void SetRoomMotion(bool on) {
    roomMotion = on;
}

}  // namespace game
