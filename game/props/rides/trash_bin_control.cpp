/*
 * Takes props off a base and destroys them after a move in two stages. Update lists attached props
 * that hold no character in Trashes, forgets those that have left the base, and steers the rest by
 * each entry's flag: first up to UpPos, then down to the bin while shrinking. Finish drops the
 * attachment and the entry, destroys the object and asks for a save. Finished props are gathered
 * first, because Finish erases from the list the loop is walking.
 */
#include "game/props/rides/trash_bin_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/sound_effects.h"
#include "game/scenes/room_autosave.h"

namespace game {

namespace {

// The finder of the object moved by `mc` when it is on `base`, or null.
FindControl* OnBin(const game::BaseControl& base, const MoveControl& mc) {
    // Attachments are keyed by finders and Trashes by movers; this search leads from one to the
    // other.
    for (const auto& [finder, data] : base.Attachments) {
        if (data.mc.Get() == &mc) return finder.Get();
    }
    return nullptr;
}

}  // namespace

bool TrashBinControl::HoldsCharacter(const FindControl& find) {
    if (find.IsHuman) return true;
    const game::MavuObject* object = find.MavuObject.Get();
    if (!object) return false;
    for (const game::BaseControl* base : object->GetMavuFunctions<game::BaseControl>()) {
        for (const auto& [rider, data] : base->Attachments) {
            // Goes down through everything that is carried: for a cart with a tray on it and a
            // human on the tray, the cart asks about the tray and the tray about the human.
            // Skipping `find` keeps an object listed on its own base from recursing without end.
            if (rider && rider.Get() != &find && HoldsCharacter(*rider)) return true;
        }
    }
    return false;
}

void TrashBinControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get())
        BaseControl = object->GetMavuFunction<game::BaseControl>();
    Trashes.clear();
}

void TrashBinControl::Update() {
    game::BaseControl* base = BaseControl.Get();
    if (!base) return;
    for (const auto& [finder, data] : base->Attachments) {
        const FindControl* find = finder.Get();
        if (!find || !data.mc || HoldsCharacter(*find)) continue;
        const bool known = std::any_of(Trashes.begin(), Trashes.end(),
                                       [&](const auto& entry) { return entry.first == data.mc; });
        if (!known) Trashes.emplace_back(data.mc, false);
    }
    // Must run before the loop below, which dereferences each mover without a check.
    std::erase_if(Trashes, [&](const auto& entry) {
        const MoveControl* mc = entry.first.Get();
        return !mc || !OnBin(*base, *mc);
    });
    const glm::vec3 bin = GetNode().WorldPosition();
    // Taken from the bin's position on each Update, so the top follows a bin that moves.
    UpPos = bin + glm::vec3(0, RiseHeight, 0);
    const float dt = GetWorld().Time().DeltaTime;
    std::vector<engine::Handle<MoveControl>> finished;
    for (auto& [handle, sinking] : Trashes) {
        MoveControl& mc = *handle.Get();
        engine::Node& node = mc.GetNode();
        LayerControl* layer =
            mc.MavuObject ? mc.MavuObject->GetMavuFunction<LayerControl>() : nullptr;
        if (!sinking) {
            if (layer) layer->SetLayer(SortingLayers::Selection, layer->OrderValue);
            // The frame that reaches the top only flips the flag and restores the default layer;
            // the sinking starts on the next Update.
            if (glm::distance(node.WorldPosition(), UpPos) < TopReach) {
                sinking = true;
                if (layer) layer->SetLayer(layer->DefaultObjectLayer, layer->OrderValue);
            } else {
                mc.UpdateTargetPosition(UpPos);
            }
            continue;
        }
        mc.UpdateTargetPosition(bin);
        // A fixed amount comes off each axis, not a share of it: from scale 1 the prop falls below
        // 0.01 after about 0.2 s.
        node.SetLocalScale(node.LocalScale() - glm::vec3(ShrinkSpeed * dt));
        const engine::Node* low = LowPoint.Get();
        // Either test finishes the prop; without a LowPoint only the scale decides.
        if (node.LocalScale().x < GoneScale ||
            (low && node.WorldPosition().y < low->WorldPosition().y))
            finished.push_back(handle);
    }
    for (const auto& handle : finished) {
        if (MoveControl* mc = handle.Get()) Finish(*mc);
    }
}

void TrashBinControl::Finish(MoveControl& mc) {
    game::BaseControl* base = BaseControl.Get();
    PlayEffect(ClunkSound, true, GetNode().WorldPosition());
    // Both lists are cleared of the prop before it is destroyed, while `mc` can still be compared
    // with their entries.
    if (FindControl* find = base ? OnBin(*base, mc) : nullptr)
        std::erase_if(base->Attachments,
                      [&](const auto& entry) { return entry.first.Get() == find; });
    std::erase_if(Trashes, [&](const auto& entry) { return entry.first.Get() == &mc; });
    // The whole object goes, not just the mover's node; that node is the fallback when the mover
    // has no object.
    engine::Node& gone = mc.MavuObject ? mc.MavuObject->GetNode() : mc.GetNode();
    GetWorld().Destroy(&gone);
    // The room file forgets it too, as soon as the room is saved.
    if (RoomAutosave* autosave = RoomAutosave::Instance.Get()) autosave->RequestSave();
}

namespace {
const bool registered = engine::RegisterComponent<TrashBinControl>(
    "TrashBinControl", [](auto& type) { type.Field("LowPoint", &TrashBinControl::LowPoint); });
}  // namespace

}  // namespace game
