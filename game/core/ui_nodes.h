#pragma once
// Laying out UI in code: a node with a rect transform, placed or stretched over its parent.
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Node;
}

namespace game {

// A UI node at `anchor` of its parent, its centre `position` from there, `size` canvas units.
engine::Node* UiNode(engine::Node& parent, const std::string& name, glm::vec2 anchor,
                     glm::vec2 position, glm::vec2 size);
// A UI node stretched over its parent.
engine::Node* StretchedUiNode(engine::Node& parent, const std::string& name);
// A button drawn by a picture, placed as UiNode places it; `click` runs on a tap.
engine::Node* PictureButton(engine::Node& parent, const char* name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, const char* sprite,
                            std::function<void()> click);

}  // namespace game
