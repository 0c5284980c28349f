/*
 * Builds the panel's node tree in code when the component awakes: a canvas if the node lacks one,
 * a panel child carrying EmoteControl, and one button per entry of ButtonExpressions. Each button
 * passes its index to EmoteControl::SetEmote, and the child order is the order in which
 * EmoteControl later switches them.
 */
#include "game/characters/emote_panel.h"

#include <cmath>
#include <string>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/characters/emote_control.h"

namespace game {

void EmotePanel::Awake() {
    engine::Node& root = GetNode();
    if (!root.GetComponent<engine::Canvas>())
        root.AddComponent<engine::Canvas>()->SortOrder = SortOrder;
    engine::Node* panel = GetWorld().CreateNode("Biaoqing", &root);
    panel->AddComponent<engine::RectTransform>()->SizeDelta = {0, 0};
    auto* control = panel->AddComponent<EmoteControl>();
    const size_t count = EmoteControl::ButtonExpressions.size();
    for (size_t i = 0; i < count; ++i) {
        const std::string name(EmoteControl::ButtonExpressions[i]);
        engine::Node* button = GetWorld().CreateNode(name, panel);
        auto* rect = button->AddComponent<engine::RectTransform>();
        rect->SizeDelta = {ButtonSize, ButtonSize};
        // From the left of the arc to its right, over the character's head.
        const float angle = 3.14159265f * (0.95f - 0.9f * float(i) / float(count - 1));
        // With seven buttons the angle falls from 171 to 9 degrees in steps of 27: button 0 lands
        // near (-257, 41) and button 3 at (0, 260).
        rect->SetAnchoredPosition({ArcRadius * std::cos(angle), ArcRadius * std::sin(angle)});
        button->AddComponent<engine::UiImage>()->Sprite = "characters/panel/" + name + ".svg";
        // The listener holds a handle, so a click after the control is gone does nothing.
        engine::Handle<EmoteControl> owner(control);
        const int index = int(i);
        button->AddComponent<engine::UiButton>()->AddClickListener([owner, index] {
            if (EmoteControl* c = owner.Get()) c->SetEmote(index);
        });
        button->SetActive(false);
    }
}

namespace {
const bool registered = engine::RegisterComponent<EmotePanel>("EmotePanel", [](auto&) {});
}  // namespace

}  // namespace game
