#pragma once
// How far a held prop is tipped, and tipping it on: the turn of pouring, spreading and swinging
// back upright.
namespace engine {
class Node;
}

namespace game {

// The prop's turn about z, brought into 0 to 360 degrees.
float TiltOf(const engine::Node& prop);
// Turns the prop about z by `degreesPerSecond` over this frame's time.
void TiltBy(engine::Node& prop, float degreesPerSecond);

}  // namespace game
