#pragma once
// The pieces the grown-ups' panels are built of (the check and the corner): UI nodes placed on a
// panel, words in the panel's ink, picture buttons, and the dimmed cover over the screen that
// keeps presses off what is behind.
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Node;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

// A UI node under `parent`, its centre `at` (canvas units) from the parent's, `size` big.
engine::Node* PanelPiece(engine::Node& parent, const std::string& name, glm::vec2 at,
                         glm::vec2 size);
// Words in the panel's ink, centred at `at`; they take no presses.
engine::UiText* PanelText(engine::Node& parent, glm::vec2 at, glm::vec2 size, float fontSize);
// A button drawn by `sprite`; `click` runs on a tap.
engine::UiButton* PanelButton(engine::Node& parent, const std::string& name, glm::vec2 at,
                              glm::vec2 size, const char* sprite, std::function<void()> click);
// A dimmed picture over the whole screen under `parent`; it takes the presses that land on it.
engine::Node* PanelCover(engine::Node& parent, const std::string& name);

}  // namespace game
