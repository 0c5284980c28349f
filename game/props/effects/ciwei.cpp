/*
 * Gives each object attached to this prop's base a place of its own and steers it there. Every
 * Update first brings Riders, pairs of finder and place number, into line with the base's
 * Attachments, then sends each rider's MoveControl towards the matching child of PosRef. Free
 * mirrors Riders: a place in use is false.
 */
#include "game/props/effects/ciwei.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"

namespace game {

void ciwei::Update() {
    const auto* object = GetNode().GetComponent<game::MavuObject>();
    BaseControl* back = object ? object->GetMavuFunction<BaseControl>() : nullptr;
    if (!back) return;
    const auto onBack = [back](const FindControl* find) {
        return std::any_of(back->Attachments.begin(), back->Attachments.end(),
                           [find](const auto& a) { return a.first.Get() == find; });
    };
    // Who left frees a place; who came takes the first free one.
    std::erase_if(Riders, [&](const auto& rider) {
        if (rider.first && onBack(rider.first.Get())) return false;
        Free[size_t(rider.second)] = true;
        return true;
    });
    for (const auto& [finder, data] : back->Attachments) {
        FindControl* find = finder.Get();
        if (!find || std::any_of(Riders.begin(), Riders.end(),
                                 [find](const auto& r) { return r.first.Get() == find; }))
            continue;
        const auto free = std::find(Free.begin(), Free.end(), true);
        // With no place free the remaining newcomers stay attached but unplaced, and are tried
        // again on the next Update.
        if (free == Free.end()) break;
        *free = false;
        Riders.emplace_back(find, int(free - Free.begin()));
    }
    const engine::Node* places = PosRef.Get();
    if (!places) return;
    for (const auto& [finder, place] : Riders) {
        FindControl* find = finder.Get();
        MoveControl* move = find ? find->MoveControl.Get() : nullptr;
        // The target is refreshed each frame, so riders follow the places as the prop moves. A
        // place number without a matching child sets no target.
        if (move && size_t(place) < places->Children().size())
            move->UpdateTargetPosition(places->Child(size_t(place))->WorldPosition());
    }
}

namespace {
const bool registered = engine::RegisterComponent<ciwei>(
    "ciwei", [](auto& type) { type.Field("PosRef", &ciwei::PosRef); });
}  // namespace

}  // namespace game
