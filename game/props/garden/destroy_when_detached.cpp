/*
 * Grows fruit on a plant and removes the plant once they have all been taken. Start fills Parts,
 * through MakeParts unless they are authored, and sizes picked_ to match, so the two share one
 * index. Update then latches each fruit's pick, keeps the unpicked ones drawn in front of the
 * plant, and destroys the node when no unpicked fruit is left.
 */
#include "game/props/garden/destroy_when_detached.h"

#include <string>

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/content_names.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/selection_control.h"
#include "game/scenes/mavu_objects_loader.h"

namespace game {

void destroyWhenDetached::Start() {
    if (Parts.empty()) MakeParts();
    // Sized after MakeParts has run, because Update indexes picked_ by position in Parts.
    picked_.assign(Parts.size(), false);
}

void destroyWhenDetached::MakeParts() {
    if (PartPrefab.Empty()) return;
    // The points are gathered before the holder is created, so the child list is not walked while
    // a new child is being added to it.
    std::vector<engine::Node*> points;
    for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
        engine::Node* child = GetNode().Child(i);
        if (child->Name.starts_with("Cob")) points.push_back(child);
    }
    if (points.empty()) return;
    // Fruit on the plant stay out of the room's file until they are picked.
    engine::Node* holder =
        GetWorld().CreateNode(std::string(content_names::UnsavedParent), &GetNode());
    for (engine::Node* point : points) {
        const glm::vec3 at = point->WorldPosition();
        engine::Node* made = engine::Instantiate(GetWorld(), PartPrefab, holder, at);
        MavuObject* fruit = made ? made->GetComponent<MavuObject>() : nullptr;
        SelectionControl* selection = fruit ? fruit->GetMavuFunction<SelectionControl>() : nullptr;
        // A fruit without a SelectionControl could never report being picked, so it is discarded
        // rather than added to Parts.
        if (!selection) {
            if (made) GetWorld().Destroy(made);
            continue;
        }
        // The mover's target is made to agree with the point where the fruit was placed.
        if (MoveControl* move = fruit->GetMavuFunction<MoveControl>()) move->TargetPosition = at;
        MavuObjectsLoader::AdoptMadeObject(*fruit);
        Parts.emplace_back(selection);
    }
}

void destroyWhenDetached::Update() {
    // Without this return a plant with no fruit would find all still true and vanish at its first
    // update.
    if (Parts.empty()) return;
    const MavuObject* plant = GetNode().GetComponent<MavuObject>();
    const LayerControl* plantLayer = plant ? plant->GetMavuFunction<LayerControl>() : nullptr;
    bool all = true;
    for (size_t i = 0; i < Parts.size(); ++i) {
        const SelectionControl* part = Parts[i].Get();
        // Once set, the mark stays, so a fruit put down again still counts. A fruit that no longer
        // exists counts as picked too and cannot hold the plant back.
        if (!part || part->Selected) picked_[i] = true;
        all = all && picked_[i];
        // Fruit still on the plant hang in front of it (by their height they would be behind).
        const MavuObject* fruit = part && !picked_[i] ? part->MavuObject.Get() : nullptr;
        LayerControl* layer = fruit ? fruit->GetMavuFunction<LayerControl>() : nullptr;
        // With a plant order of 10, the first three fruit get 12, 14 and 16.
        const int front = plantLayer ? plantLayer->OrderValue + 2 * int(i + 1) : 0;
        if (layer && plantLayer && layer->OrderValue != front)
            layer->SetLayer(SortingLayers::Objects, front);
    }
    if (!all) return;
    if (GlobalParameter* parameters = GlobalParameter::Instance.Get())
        parameters->SpawnEffect(GlobalParameter::PuffEffect, GetNode().WorldPosition(),
                                PuffLifetime);
    GetWorld().Destroy(&GetNode());
}

namespace {
const bool registered =
    engine::RegisterComponent<destroyWhenDetached>("destroyWhenDetached", [](auto& type) {
        type.Field("PartPrefab", &destroyWhenDetached::PartPrefab)
            .Field("Parts", &destroyWhenDetached::Parts);
    });
}  // namespace

}  // namespace game
