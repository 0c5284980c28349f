/*
 * Builds the widgets of the grown-ups' panels on top of UiNode: PanelPiece hangs a node on its
 * parent's centre, PanelText and PanelButton add a text, or a picture and a button, to such a
 * node, and PanelCover starts from a stretched node instead.
 */
#include "game/scenes/panel_pieces.h"

#include "engine/core/node.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/ui_nodes.h"

namespace game {

engine::Node* PanelPiece(engine::Node& parent, const std::string& name, glm::vec2 at,
                         glm::vec2 size) {
    return UiNode(parent, name, {0.5f, 0.5f}, at, size);
}

engine::UiText* PanelText(engine::Node& parent, glm::vec2 at, glm::vec2 size, float fontSize) {
    auto* text = PanelPiece(parent, "Label", at, size)->AddComponent<engine::UiText>();
    text->FontSize = fontSize;
    text->Color = {0.29f, 0.2f, 0.15f, 1};
    // With the raycast target off, a label laid over a key lets the tap through to the button
    // under it.
    text->RaycastTarget = false;
    return text;
}

engine::UiButton* PanelButton(engine::Node& parent, const std::string& name, glm::vec2 at,
                              glm::vec2 size, const char* sprite, std::function<void()> click) {
    engine::Node* node = PanelPiece(parent, name, at, size);
    node->AddComponent<engine::UiImage>()->Sprite = sprite;
    auto* button = node->AddComponent<engine::UiButton>();
    button->AddClickListener(std::move(click));
    return button;
}

engine::Node* PanelCover(engine::Node& parent, const std::string& name) {
    engine::Node* cover = StretchedUiNode(parent, name);
    cover->AddComponent<engine::UiImage>()->Color = {0.23f, 0.14f, 0.09f, 0.55f};
    return cover;
}

}  // namespace game
