/*
 * Ties an interactive object to its modules and its saved record, and rebuilds its place from that
 * record. Awake must come first, because the module lookups used everywhere else read the list it
 * fills. InitalizeMavuobject then sets the position, looks for the carrier and the base on it,
 * attaches, and lets the modules that depend on the place update their look. The registration at
 * the end names the record fields for content and room files.
 */
#include "game/core/mavu_object.h"
#include "engine/content/registry.h"

#include "engine/core/world.h"
#include "game/characters/cloth_control.h"
#include "game/core/global_parameter_helpers.h"
#include "game/interaction/base_control.h"
#include "game/interaction/carrier_chain.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/state_change_control.h"
#include "game/props/stateful/stand_control.h"
#include "game/scenes/mavu_objects_loader.h"

namespace game {
namespace {

// True when `carrier` is `object` or stands, through a chain of bases or nodes, on `object`:
// putting `object` onto it would make a loop of carriers.
bool IsCarriedBy(const MavuObject& carrier, const MavuObject& object) {
    // Covers the object itself and carriers parented beneath it in the node tree; the walk below
    // covers those linked only through bases.
    if (&carrier == &object || carrier.GetNode().IsChildOf(&object.GetNode())) return true;
    bool carried = false;
    ForEachCarrier(carrier, [&](const CarrierLink& link) {
        // Returning false ends the walk at the first match. For a cup on a tray on a table, asking
        // whether the cup is carried by the table passes the tray, meets the table and gives true.
        carried = link.Carrier == &object;
        return !carried;
    });
    return carried;
}

}  // namespace

void MavuObject::Awake() {
    engine::Node& node = GetNode();
    // Emptied first, so that a second run would not append the modules again.
    AllFunctions.clear();
    for (MavuFunction* f : GetComponentAndChildren<MavuFunction>(node)) {
        AllFunctions.emplace_back(f);
        f->MavuObject = this;
    }
    // Only the first child counts as the foot, so the order of the children in a template matters.
    Bottom = node.ChildCount() > 0 ? node.Child(0) : &node;
}

void MavuObject::OnDestroy() {
    // The lookup skips handles whose module is already gone, so this does nothing when the
    // FindControl ended earlier.
    if (FindControl* find = GetMavuFunction<FindControl>()) find->TryDetach();
}

void MavuObject::InitalizeSave() {
    SaveData();
    MavuSave->ObjectID = InstanceId();
}

void MavuObject::SaveData() {
    // The world position is stored, so the record holds whatever the parent node is. Depth is left
    // out because restoring always sets the shared one.
    const glm::vec3 p = GetNode().WorldPosition();
    MavuSave->x = p.x;
    MavuSave->y = p.y;
}

void MavuObject::InitalizeMavuobject(MavuObject* attach) {
    engine::Node& node = GetNode();
    const ObjectSaveData& save = *MavuSave;
    node.SetWorldPosition({save.x, save.y, float(GameTunables::Depth)});
    // A given carrier overrides the saved place: the object first goes to the carrier's own
    // position and stays there if no matching base is found below.
    if (attach) {
        const glm::vec3 a = attach->GetNode().WorldPosition();
        node.SetWorldPosition({a.x, a.y, float(GameTunables::Depth)});
    }

    // A record that was not attached gets its position only, even when a carrier was passed in.
    if (save.Attaching) {
        MavuObject* carrier = attach;
        // The pool can only give a carrier that is already in it. When none is found, the object
        // stays unattached at its saved place.
        if (!carrier && MavuObjectsLoader::Instance) {
            carrier = MavuObjectsLoader::Instance->MavuObjectsPool.Find(save.ParentObjectID);
        }
        // A damaged or hand-edited record may name the object itself, or something it carries.
        if (carrier && IsCarriedBy(*carrier, *this)) carrier = nullptr;
        FindControl* find = GetMavuFunction<FindControl>();
        BaseControl* base = nullptr;
        if (carrier && find) {
            // A carrier can have several bases, and BaseID tells them apart. Bases on the
            // carrier's own node stand twice in this list, which does no harm as the first match
            // ends the search.
            for (BaseControl* candidate : carrier->GetMavuFunctions<BaseControl>()) {
                if (candidate->BaseID == save.ParentBaseID) {
                    base = candidate;
                    break;
                }
            }
        }
        if (base) {
            find->AttachRestored(*base);
            // With a given carrier the saved x and y may belong to another place, so the position
            // is worked out from the base. Without one, the saved position is kept and handed to
            // the base.
            if (attach && find->CurrentAttachment) {
                if (const AttachData* data = base->FindAttachData(*find)) {
                    node.SetWorldPosition(base->CalculateTargetPos(*find, *data));
                }
            } else if (find->CurrentAttachment.Get() == base) {
                // Exactly where it sat, also in a hand that is still rising to where it was.
                base->KeepPlace(*find, node.WorldPosition());
            }
            // Runs for both ways of attaching, but not when no base was found.
            if (LayerControl* layer = GetMavuFunction<LayerControl>()) layer->DetouchCallback();
        }
    }

    // Its look follows where it now lies, as if it had just been put there.
    if (ClothControl* cloth = GetMavuFunction<ClothControl>()) cloth->OnDeselection();
    // These updates come last, after position and attachment are settled, and run for unattached
    // objects too. Each module is optional.
    if (StateChangeControl* looks = GetMavuFunction<StateChangeControl>()) looks->Deselection();
    if (StandControl* stand = GetMavuFunction<StandControl>()) stand->OnDeselect();
}

namespace {
// The strings are the field names of the saved records, so changing one means that data written
// under the old name no longer matches it.
const bool registered = [] {
    engine::RegisterRecord<CharacterData>("CharacterData", [](auto& type) {
        using C = CharacterData;
        type.Field("IsAiRen", &C::IsAiRen)
            .Field("IsMale", &C::IsMale)
            .Field("ClothIndex", &C::ClothIndex)
            .Field("SkinIndex", &C::SkinIndex)
            .Field("ID_mianju", &C::ID_mianju)
            .Field("ID_maozi", &C::ID_maozi)
            .Field("ID_glasses", &C::ID_glasses)
            .Field("ID_kouzhao", &C::ID_kouzhao)
            .Field("ID_yanjing", &C::ID_yanjing)
            .Field("ID_bizi", &C::ID_bizi)
            .Field("ID_zui", &C::ID_zui)
            .Field("ID_toufa", &C::ID_toufa)
            .Field("ID_toufahoumian", &C::ID_toufahoumian)
            .Field("ID_hairColor", &C::ID_hairColor)
            .Field("ID_skinColor", &C::ID_skinColor)
            .Field("ID_skin", &C::ID_skin)
            .Field("ID_meimao", &C::ID_meimao)
            .Field("UNIQUE_ID", &C::UNIQUE_ID)
            .Field("OverrideColor", &C::OverrideColor)
            .Field("HexColor", &C::HexColor)
            .Field("ChangeSize", &C::ChangeSize);
    });
    engine::RegisterRecord<ObjectSaveData>("ObjectSaveData", [](auto& type) {
        using O = ObjectSaveData;
        type.Field("x", &O::x)
            .Field("y", &O::y)
            .Field("ObjectID", &O::ObjectID)
            .Field("Attaching", &O::Attaching)
            .Field("ParentObjectID", &O::ParentObjectID)
            .Field("ParentBaseID", &O::ParentBaseID)
            .Field("PrefabID", &O::PrefabID)
            .Field("LastModifiedTime", &O::LastModifiedTime)
            .Field("My_CharacterData", &O::My_CharacterData);
    });
    // HumanControl adds no fields, so its name alone is enough.
    engine::RegisterComponent<HumanControl>("HumanControl");
    // Only the record is registered as a field; AllFunctions and Bottom are worked out in Awake.
    return engine::RegisterComponent<MavuObject>(
        "MavuObject", [](auto& type) { type.Field("MavuSave", &MavuObject::MavuSave); });
}();
}  // namespace

}  // namespace game
