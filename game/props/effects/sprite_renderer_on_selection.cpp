/*
 * Polls each frame whether the prop is held and, on a change, switches the two renderer lists in
 * opposite directions. held_ holds the state last shown; it begins false, so Start must show the
 * unheld look itself, as Update would see no change.
 */
#include "game/props/effects/sprite_renderer_on_selection.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/effects/prop_state.h"

namespace game {

void SpriteRendererOnSelection::Update() {
    if (const bool held = Held(GetNode()); held != held_) Show(held);
}

void SpriteRendererOnSelection::Show(bool held) {
    held_ = held;
    // Handles are resolved at each switch, so a renderer that is gone is skipped.
    for (const auto& renderer : SelectedRenderers)
        if (engine::SpriteRenderer* r = renderer.Get()) r->SetEnabled(held);
    for (const auto& renderer : UnselectedRenderers)
        if (engine::SpriteRenderer* r = renderer.Get()) r->SetEnabled(!held);
}

namespace {
const bool registered = engine::RegisterComponent<SpriteRendererOnSelection>(
    "SpriteRendererOnSelection", [](auto& type) {
        type.Field("SelectedRenderers", &SpriteRendererOnSelection::SelectedRenderers)
            .Field("UnselectedRenderers", &SpriteRendererOnSelection::UnselectedRenderers);
    });
}  // namespace

}  // namespace game
