/*
 * Ranks a module by its node's height, its object's foot or, once attached, its place on the base,
 * falling back to a simpler height when a link in that chain is missing.
 */
#include "game/interaction/height_compare.h"

#include "engine/core/node.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/placement_companions.h"

namespace game {

float HeightCompare::Key(const MavuFunction& module) const {
    if (PureHeight) return module.GetNode().WorldPosition().y;
    const MavuObject* object = module.MavuObject.Get();
    if (!object) return module.GetNode().WorldPosition().y;
    const FindControl* find = object->GetMavuFunction<FindControl>();
    const BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
    const AttachData* record = base ? base->FindAttachData(*find) : nullptr;
    if (!record) return object->BottomNode().WorldPosition().y;
    float key = base->GetTargetPos(*find, *record).y;
    for (RigKind kind : {RigKind::Human, RigKind::Dwarf}) {
        // A place at y 2 with a hip offset of 0.5 ranks at 1.5.
        if (const CharacterRig* rig = ObjectRig(*object, kind)) key -= rig->HipOffset();
    }
    return key;
}

}  // namespace game
