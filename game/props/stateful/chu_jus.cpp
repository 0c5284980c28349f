/*
 * Each frame, swaps the lying angle of props attached to a base for the rack's own, and gives it
 * back when they leave. Start picks the base; Update compares its Attachments with finds, the list
 * of props already changed, first adding newcomers and then dropping leavers. Only TargetDownAngle
 * is written here, so turning the prop is left to its StandControl.
 */
#include "game/props/stateful/chu_jus.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/props/stateful/stand_control.h"

namespace game {
namespace {

StandControl* StandOf(const FindControl& find) {
    const game::MavuObject* object = find.MavuObject.Get();
    return object ? object->GetMavuFunction<StandControl>() : nullptr;
}

}  // namespace

void ChuJus::Start() {
    std::vector<BaseControl*> bases;
    GetNode().GetComponentsInChildren(bases);
    if (!bases.empty()) m_Base = bases.front();
}

void ChuJus::Update() {
    const BaseControl* base = m_Base.Get();
    if (!base) return;
    for (const auto& [handle, record] : base->Attachments) {
        FindControl* find = handle.Get();
        if (!find) continue;
        // Without this check the next frame would save the rack's angle as the prop's own: 90
        // saved and 180 written, then 180 saved.
        const bool known = std::any_of(finds.begin(), finds.end(),
                                       [&](const Laid& laid) { return laid.Find.Get() == find; });
        if (known) continue;
        StandControl* stand = StandOf(*find);
        if (!stand) continue;
        finds.push_back({find, stand->TargetDownAngle});
        stand->TargetDownAngle = TargetAngle;
    }
    // Walks backwards, so erasing entry i shifts only entries already visited.
    for (size_t i = finds.size(); i-- > 0;) {
        FindControl* find = finds[i].Find.Get();
        const bool onRack =
            find && std::any_of(base->Attachments.begin(), base->Attachments.end(),
                                [&](const auto& entry) { return entry.first.Get() == find; });
        if (onRack) continue;
        // A bottle that is gone (eaten, destroyed) is simply forgotten.
        if (find) {
            if (StandControl* stand = StandOf(*find)) stand->TargetDownAngle = finds[i].OwnAngle;
        }
        finds.erase(finds.begin() + std::ptrdiff_t(i));
    }
}

namespace {
const bool registered = engine::RegisterComponent<ChuJus>(
    "ChuJus", [](auto& type) { type.Field("TargetAngle", &ChuJus::TargetAngle); });
}  // namespace

}  // namespace game
