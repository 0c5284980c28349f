/*
 * Checks each frame whether the prop is held and, the first time it is, changes the sprite and
 * removes itself. Destroying the component, not the node, makes the change happen once.
 */
#include "game/props/effects/bat_swap.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/effects/prop_state.h"

namespace game {

void BatSwap::Update() {
    if (!Held(GetNode())) return;
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        sprite->Sprite = SwapSprite;
    GetWorld().Destroy(this);
}

namespace {
const bool registered = engine::RegisterComponent<BatSwap>(
    "BatSwap", [](auto& type) { type.Field("SwapSprite", &BatSwap::SwapSprite); });
}  // namespace

}  // namespace game
