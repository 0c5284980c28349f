/*
 * Turns a food into its cooked form. Cook adds a puff to what ShowCooked does, and does not test
 * Cooked itself, so its caller must, as the cooking pot does.
 */
#include "game/props/food/coockable_control.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"

namespace game {

void CoockableControl::Cook() {
    ShowCooked();
    if (GlobalParameter* parameters = GlobalParameter::Instance.Get())
        parameters->SpawnEffect(GlobalParameter::PuffEffect, GetNode().WorldPosition(),
                                PuffSeconds);
}

void CoockableControl::ShowCooked() {
    // Set even when there is no sprite to change, so a pot still passes the food over.
    Cooked = true;
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        sprite->Sprite = CookedSprite;
}

namespace {
const bool registered =
    engine::RegisterComponent<CoockableControl>("CoockableControl", [](auto& type) {
        type.Field("Cooked", &CoockableControl::Cooked)
            .Field("CookedSprite", &CoockableControl::CookedSprite);
    });
}  // namespace

}  // namespace game
