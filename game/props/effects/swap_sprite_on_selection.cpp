/*
 * Chooses the sprite's picture every frame from the Selected flag of the SelectionControl on the
 * same node. Start must run before the first Update, because it saves the picture to go back to.
 */
#include "game/props/effects/swap_sprite_on_selection.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/selection_control.h"

namespace game {

void SwapSpriteOnSelection::Start() {
    if (const auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        ownSprite_ = sprite->Sprite;
}

void SwapSpriteOnSelection::Update() {
    auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>();
    const auto* selection = GetNode().GetComponent<SelectionControl>();
    if (!sprite) return;
    // Without a SelectionControl the prop keeps its own picture.
    sprite->Sprite = selection && selection->Selected ? SelectionSprite : ownSprite_;
}

namespace {
const bool registered = engine::RegisterComponent<SwapSpriteOnSelection>(
    "SwapSpriteOnSelection",
    [](auto& type) { type.Field("SelectionSprite", &SwapSpriteOnSelection::SelectionSprite); });
}  // namespace

}  // namespace game
