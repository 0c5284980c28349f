/*
 * Steps a sprite through a list of pictures, one per click. Start hooks OnClick to the
 * TouchControl of the owning object, and hooks nothing if either is absent.
 */
#include "game/props/effects/sprite_replace_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/touch_control.h"

namespace game {

void SpriteReplaceControl::Start() {
    const game::MavuObject* object = MavuObject.Get();
    if (TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr)
        touch->AddClick(*this, [this] { OnClick(); });
}

void SpriteReplaceControl::OnClick() {
    // Also keeps the modulo below from dividing by zero.
    if (SpriteBanks.empty()) return;
    // With three pictures Index runs 1, 2, 0, 1 and so on.
    Index = (Index + 1) % int(SpriteBanks.size());
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        sprite->Sprite = SpriteBanks[size_t(Index)];
}

namespace {
const bool registered = engine::RegisterComponent<SpriteReplaceControl>(
    "SpriteReplaceControl",
    [](auto& type) { type.Field("SpriteBanks", &SpriteReplaceControl::SpriteBanks); });
}  // namespace

}  // namespace game
