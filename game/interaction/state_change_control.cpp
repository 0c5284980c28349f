/*
 * Changes an object's picture with how it is held or placed, and keeps its collider in step. Start
 * hooks the object's touch and release; each leads to Show, which sets the sprite and then
 * rebuilds the collider. On release the finder's current base decides between the hanging and the
 * stacked look.
 */
#include "game/interaction/state_change_control.h"
#include "engine/content/registry.h"

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/sprite_outlines.h"
#include "game/interaction/touch_control.h"

namespace game {

void StateChangeControl::Start() {
    const game::MavuObject* object = MavuObject.Get();
    // Without an object nothing is hooked up and both handles stay unset.
    if (!object) return;
    if (TouchControl* touch = object->GetMavuFunction<TouchControl>()) {
        touch->AddTouch(*this, [this] { OnSelection(); });
        touch->AddDeTouch(*this, [this] { Deselection(); });
    }
    SpriteRenderer = GetNode().GetComponent<engine::SpriteRenderer>();
    FindControl = object->GetMavuFunction<game::FindControl>();
}

// The sprite must be set first, because the collider is outlined from what the renderer shows at
// that moment.
void StateChangeControl::Show(const std::string& sprite) {
    if (engine::SpriteRenderer* renderer = SpriteRenderer.Get()) renderer->Sprite = sprite;
    RecreateCollider();
}

void StateChangeControl::OnSelection() {
    Show(SelectionSprite);
}

void StateChangeControl::Deselection() {
    // A missing finder or no current base counts as not hanging, so the stacked look is the
    // default.
    const game::FindControl* find = FindControl.Get();
    const BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
    Show(base && base->MyBaseAttributes.IsHanger ? HangSprite : StackSprite);
}

void StateChangeControl::RecreateCollider() {
    if (engine::SpriteRenderer* renderer = SpriteRenderer.Get()) {
        RefitPolygonCollider(*renderer);
        return;
    }
    // Without a picture the object keeps an empty outline: touchable nowhere.
    engine::Node& node = GetNode();
    std::vector<engine::PolygonCollider2D*> old;
    node.GetComponents(old);
    for (engine::PolygonCollider2D* collider : old) {
        if (!collider->IsDestroying()) GetWorld().Destroy(collider);
    }
    // No paths are given to the new collider, so the refresh builds it from an empty outline.
    node.AddComponent<engine::PolygonCollider2D>()->RefreshShape();
}

namespace {
const bool registered =
    engine::RegisterComponent<StateChangeControl>("StateChangeControl", [](auto& type) {
        type.Field("SelectionSprite", &StateChangeControl::SelectionSprite)
            .Field("StackSprite", &StateChangeControl::StackSprite)
            .Field("HangSprite", &StateChangeControl::HangSprite);
    });
}  // namespace

}  // namespace game
