#include "game/scenes/panel_pieces.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace game {

engine::Node* PanelPiece(engine::Node& parent, const std::string& name, glm::vec2 at,
                         glm::vec2 size) {
    engine::Node* node = parent.GetWorld().CreateNode(name, &parent);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SizeDelta = size;
    rect->SetAnchoredPosition(at);
    return node;
}

engine::UiText* PanelText(engine::Node& parent, glm::vec2 at, glm::vec2 size, float fontSize) {
    auto* text = PanelPiece(parent, "Label", at, size)->AddComponent<engine::UiText>();
    text->FontSize = fontSize;
    text->Color = {0.29f, 0.2f, 0.15f, 1};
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
    engine::Node* cover = parent.GetWorld().CreateNode(name, &parent);
    auto* rect = cover->AddComponent<engine::RectTransform>();
    rect->AnchorMin = {0, 0};
    rect->AnchorMax = {1, 1};
    rect->SizeDelta = {0, 0};
    cover->AddComponent<engine::UiImage>()->Color = {0.23f, 0.14f, 0.09f, 0.55f};
    return cover;
}

}  // namespace game
