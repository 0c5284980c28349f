/*
 * Turns marker nodes into slots at Start, then checks each slot every frame. A copy still under
 * Holder is pinned to its slot; one with another parent counts as taken, is handed to
 * MavuObjectsLoader, and Fill makes the next. The parent is the whole test, so whatever takes a
 * copy must move it out from under Holder.
 */
#include "game/props/effects/infinity_control.h"

#include <string>

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/interaction/move_control.h"
#include "game/scenes/mavu_objects_loader.h"

namespace game {

void InfinityControl::Start() {
    for (const auto& marker : ObjectsList) {
        if (!marker) continue;
        // The offset is later added to the dispenser's world position as it is, so turning or
        // scaling the dispenser does not move its slots around it.
        Slots.push_back({marker->LocalPosition(), marker->WorldRotation(), {}});
    }
    ObjectsList.clear();
    Holder = GetWorld().CreateNode(std::string(content_names::UnsavedParent), &GetNode());
}

void InfinityControl::Update() {
    const glm::vec3 here = GetNode().WorldPosition();
    for (size_t i = 0; i < Slots.size(); ++i) {
        Slot& slot = Slots[i];
        game::MavuObject* waiting = slot.Waiting.Get();
        // An empty slot, a copy being destroyed and a copy under another parent all lead to a
        // refill; only the last is handed over first.
        if (!waiting || waiting->IsDestroying() || waiting->GetNode().Parent() != Holder.Get()) {
            if (waiting && !waiting->IsDestroying()) {
                // Taken: it shows, and is one of the room's objects from now on.
                if (auto* sprite = waiting->GetNode().GetComponent<engine::SpriteRenderer>())
                    sprite->SetEnabled(true);
                MavuObjectsLoader::AdoptMadeObject(*waiting);
            }
            Fill(i);
            continue;
        }
        const glm::vec3 at = here + slot.Offset;
        waiting->GetNode().SetWorldPosition(at);
        if (MoveControl* move = waiting->GetMavuFunction<MoveControl>()) move->TargetPosition = at;
    }
}

void InfinityControl::Fill(size_t index) {
    Slot& slot = Slots[index];
    // Emptied first, so after a failure below Update tries this slot again in the next frame.
    slot.Waiting.Reset();
    const glm::vec3 at = GetNode().WorldPosition() + slot.Offset;
    engine::Node* made = engine::Instantiate(GetWorld(), Prefab, Holder.Get(), at);
    game::MavuObject* copy = made ? made->GetComponent<game::MavuObject>() : nullptr;
    if (!copy) {
        // Without this, each retry would leave another stray node under Holder.
        if (made) GetWorld().Destroy(made);
        return;
    }
    made->SetWorldRotation(slot.Rotation);
    // No identity while it waits: a room file holds what players have taken, never the slots.
    copy->MavuSave->ObjectID = 0;
    engine::SpriteRenderer* sprite = made->GetComponent<engine::SpriteRenderer>();
    if (sprite) sprite->SetEnabled(false);
    slot.Waiting = copy;
    engine::Handle<engine::SpriteRenderer> shown(sprite);
    // The index in the name keeps the slots' delayed calls apart. The handle is captured because
    // the copy may be gone before the delay ends.
    Invoke("Order " + std::to_string(index), OrderDelay, [shown] {
        if (engine::SpriteRenderer* r = shown.Get()) r->OrderInLayer = WaitingOrder;
    });
}

namespace {
const bool registered =
    engine::RegisterComponent<InfinityControl>("InfinityControl", [](auto& type) {
        type.Field("ObjectsList", &InfinityControl::ObjectsList)
            .Field("Prefab", &InfinityControl::Prefab);
    });
}  // namespace

}  // namespace game
