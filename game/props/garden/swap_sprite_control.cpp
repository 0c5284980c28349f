/*
 * Toggles a prop between two pictures on a tap and shows the parts that go with each. Awake
 * records the starting picture, Start hooks up the tap and brings the parts into line, and OnClick
 * flips the look through SetSwapped. The renderer's current picture is the state, read back by
 * Swapped.
 */
#include "game/props/garden/swap_sprite_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/core/sound_manager.h"
#include "game/interaction/touch_control.h"

namespace game {

// Must run before Swapped is asked, which compares against the picture kept here.
void SwapSpriteControl::Awake() {
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        ownSprite_ = sprite->Sprite;
}

void SwapSpriteControl::Start() {
    if (game::MavuObject* object = MavuObject.Get()) {
        if (TouchControl* touch = object->GetMavuFunction<TouchControl>())
            touch->AddClick(*this, [this] { OnClick(); });
    }
    // Changes no look: it applies the current one again so that the parts of the other look are
    // hidden from the start.
    SetSwapped(Swapped());
}

void SwapSpriteControl::OnClick() {
    if (SFXindex != -1 && SoundManager::Instance)
        SoundManager::Instance->PlaySFX(SFXindex, true, GetNode().WorldPosition());
    SetSwapped(!Swapped());
}

// Without a renderer the answer is false, the own look.
bool SwapSpriteControl::Swapped() const {
    const auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>();
    return sprite && sprite->Sprite != ownSprite_;
}

void SwapSpriteControl::SetSwapped(bool swapped) {
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        sprite->Sprite = swapped ? SwapSprite : ownSprite_;
    // Handles whose node is gone are skipped, here and in the list below.
    for (const auto& part : OwnLookParts)
        if (engine::Node* node = part.Get()) node->SetActive(!swapped);
    for (const auto& part : SwappedLookParts)
        if (engine::Node* node = part.Get()) node->SetActive(swapped);
}

namespace {
const bool registered =
    engine::RegisterComponent<SwapSpriteControl>("SwapSpriteControl", [](auto& type) {
        type.Field("SwapSprite", &SwapSpriteControl::SwapSprite)
            .Field("SFXindex", &SwapSpriteControl::SFXindex)
            .Field("OwnLookParts", &SwapSpriteControl::OwnLookParts)
            .Field("SwappedLookParts", &SwapSpriteControl::SwappedLookParts);
    });
}  // namespace

}  // namespace game
