#pragma once
// Whether rooms move by themselves: smoke, sparks, leaves and birds, swaying and flickering
// pieces, people breathing and blinking. The "room_motion" setting turns it "off" for a child who
// finds constant motion too much (and to watch the frame loop rest); it is "on" by default.
namespace game {

bool RoomMotionOn();
// Set once at start from the settings, before a room is built.
void SetRoomMotion(bool on);

}  // namespace game
