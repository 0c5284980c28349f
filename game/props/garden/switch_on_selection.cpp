/*
 * Turns a planted vegetable into its harvested form once it is selected. Update polls the object's
 * SelectionControl until then, and the seed spot watches Switched to learn that its plant was
 * pulled out.
 */
#include "game/props/garden/switch_on_selection.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/sprite_outlines.h"

namespace game {

void SwitchOnSelection::Update() {
    // Makes the change happen once; an object set up with Switched already true is left alone.
    if (Switched) return;
    game::MavuObject* object = MavuObject.Get();
    const SelectionControl* selection =
        object ? object->GetMavuFunction<SelectionControl>() : nullptr;
    if (!selection || !selection->Selected) return;
    Switched = true;
    if (SwapPrefabID > 0) object->MavuSave->PrefabID = SwapPrefabID;
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>()) {
        sprite->Sprite = SwapSprite;
        // Follows the picture change, since the collider is to fit the new picture.
        RefitPolygonCollider(*sprite);
    }
}

namespace {
const bool registered =
    engine::RegisterComponent<SwitchOnSelection>("SwitchOnSelection", [](auto& type) {
        type.Field("SwapSprite", &SwitchOnSelection::SwapSprite)
            .Field("SwapPrefabID", &SwitchOnSelection::SwapPrefabID)
            .Field("Switched", &SwitchOnSelection::Switched);
    });
}  // namespace

}  // namespace game
