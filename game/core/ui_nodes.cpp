/*
 * Builds UI nodes as children of a given parent, each with its own rect transform. UiNode pins a
 * node to one anchor point, StretchedUiNode spans the parent, and PictureButton adds an image and
 * a button to what UiNode returns.
 */
#include "game/core/ui_nodes.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

namespace game {

engine::Node* UiNode(engine::Node& parent, const std::string& name, glm::vec2 anchor,
                     glm::vec2 position, glm::vec2 size) {
    engine::Node* node = parent.GetWorld().CreateNode(name, &parent);
    auto* rect = node->AddComponent<engine::RectTransform>();
    // Equal anchors make SizeDelta the node's full size instead of a difference from the parent's.
    rect->AnchorMin = rect->AnchorMax = anchor;
    rect->SizeDelta = size;
    rect->SetAnchoredPosition(position);
    return node;
}

engine::Node* StretchedUiNode(engine::Node& parent, const std::string& name) {
    engine::Node* node = parent.GetWorld().CreateNode(name, &parent);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->AnchorMin = {0, 0};
    rect->AnchorMax = {1, 1};
    // With the anchors at opposite corners, zero keeps the node exactly the parent's size.
    rect->SizeDelta = {0, 0};
    return node;
}

engine::Node* PictureButton(engine::Node& parent, const char* name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, const char* sprite,
                            std::function<void()> click) {
    engine::Node* node = UiNode(parent, name, anchor, position, size);
    node->AddComponent<engine::UiImage>()->Sprite = sprite;
    auto* button = node->AddComponent<engine::UiButton>();
    // An empty `click` leaves the button without a listener.
    if (click) button->AddClickListener(std::move(click));
    return node;
}

}  // namespace game
