#pragma once
// Builds the character tray: the shelf under the camera with its base (kept across scenes), and
// its open and close buttons on the canvas, and hands them to the character track.
namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

struct TrayLayout {
    // The tray's own ObjectID, which records of what stands on it name as their carrier. It is
    // never saved, so it only has to differ from every room object's.
    int TrayObjectID = -1;
};

void BuildTray(engine::World& world, engine::Node& canvas, const TrayLayout& layout = {});

}  // namespace game
