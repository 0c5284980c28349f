#pragma once
// Builds the character selection screen of scene 4 on a canvas of its own, under the frame's:
// the strip of 20 cells, the back button, and the editor with its large character, its four
// panels, their sub-pages, grids and palettes. The editor view is built active, so that the
// editor and its character build themselves at start; the selection shows 0.5 s later.
namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

// Builds the screen as a scene root of `world` (it goes with the scene).
engine::Node* BuildSelectionScreen(engine::World& world);

}  // namespace game
