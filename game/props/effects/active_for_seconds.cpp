/*
 * Swaps two sprite renderers on a tap and swaps them back after ShowTime. The pending "SwapBack"
 * call is itself the record of a run: Running asks for it, OnClick ignores taps while it waits,
 * and OnDisable cancels it.
 */
#include "game/props/effects/active_for_seconds.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void ActiveForSeconds::Start() {
    const auto* object = GetNode().GetComponent<game::MavuObject>();
    if (TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr)
        touch->AddClick(*this, [this] { OnClick(); });
    Show(false);
}

void ActiveForSeconds::OnDisable() {
    // Cancelling along with the swap back keeps Running and the picture in agreement, so the next
    // tap is not ignored.
    CancelInvoke("SwapBack");
    Show(false);
}

void ActiveForSeconds::Show(bool swapped) {
    if (engine::SpriteRenderer* swap = SwapSprite.Get()) swap->SetEnabled(swapped);
    if (auto* own = GetNode().GetComponent<engine::SpriteRenderer>()) own->SetEnabled(!swapped);
}

void ActiveForSeconds::OnClick() {
    if (Running()) return;
    Show(true);
    // SFXindex serves only as a switch here; the effect played is Sound whatever its value.
    if (SFXindex != -1) PlayEffect(Sound, true, GetNode().WorldPosition());
    Invoke("SwapBack", ShowTime, [this] { Show(false); });
}

namespace {
const bool registered =
    engine::RegisterComponent<ActiveForSeconds>("ActiveForSeconds", [](auto& type) {
        type.Field("SwapSprite", &ActiveForSeconds::SwapSprite)
            .Field("SFXindex", &ActiveForSeconds::SFXindex);
    });
}  // namespace

}  // namespace game
