#pragma once
// The point a held prop pours or spreads from: the top centre of the prop's collider.
#include <string>

namespace engine {
class Node;
}

namespace game {

// Makes a child of `prop` named `name` at the top centre of the prop's own collider, `drop`
// below it (the node's own place when it has no collider), and returns it.
engine::Node& MakeTopPoint(engine::Node& prop, const std::string& name, float drop = 0);

}  // namespace game
