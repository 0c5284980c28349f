#include "game/interaction/placement_companions.h"

#include <string_view>
#include <typeinfo>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/characters/cloth_control.h"
#include "game/characters/eat_control.h"
#include "game/characters/hand_pivot_control.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/props/stateful/open_animation_control.h"

namespace game {

CharacterRig* ObjectRig(const MavuObject& object, RigKind kind) {
    if (kind == RigKind::Dwarf) return object.GetMavuFunction<SpineControlAiRen>();
    return object.GetMavuFunction<SpineControl>();
}

CharacterRig* RigOn(const engine::Node& node, RigKind kind) {
    const std::type_info& wanted =
        kind == RigKind::Dwarf ? typeid(SpineControlAiRen) : typeid(SpineControl);
    for (const auto& c : node.Components()) {
        if (typeid(*c) == wanted) return static_cast<CharacterRigModule*>(c.get());
    }
    return nullptr;
}

CharacterRig* RigAbove(const engine::Node& node, RigKind kind) {
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        if (CharacterRig* rig = RigOn(*n, kind)) return rig;
    }
    return nullptr;
}

CharacterRig* PreferredRig(const MavuObject& object) {
    if (CharacterRig* dwarf = ObjectRig(object, RigKind::Dwarf)) return dwarf;
    return ObjectRig(object, RigKind::Human);
}

bool IsTrackSlot(const MavuObject&) {
    return false;
}

bool CharacterTrackBusy() {
    return false;
}

bool UpdateMovement(const BaseControl& t) {
    // Objects that move by themselves, by module class; they are found by their content names,
    // so this holds for each of them from the moment it exists.
    static constexpr std::string_view selfMoving[] = {"SlideControl", "TrashBinControl",
                                                      "FloatControl", "BedControl",
                                                      "TrackControl", "JumpBedControl"};
    const engine::Registry& registry = engine::Registry::Instance();
    auto named = [&](const engine::Component& c, std::string_view name) {
        const engine::ComponentType* type = registry.TypeOf(c);
        return type && type->Name() == name;
    };
    if (const MavuObject* carrier = t.MavuObject.Get()) {
        for (const auto& handle : carrier->AllFunctions) {
            const MavuFunction* f = handle.Get();
            if (!f) continue;
            for (std::string_view name : selfMoving) {
                if (named(*f, name)) return true;
            }
        }
    }
    for (const engine::Node* n = &t.GetNode(); n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            if (named(*c, "ciwei")) return true;
        }
    }
    return false;
}

bool OverrideMove(const BaseControl& t) {
    return UpdateMovement(t) || t.MyBaseAttributes.IsHand();
}

bool KeepsRidersFalling(const MavuObject&) {
    return false;
}

bool SuppressesLandingShake(const MavuObject&) {
    return false;
}

bool HasRotateTable(const MavuObject&) {
    return false;
}

void ResetFloatArrivePos(const MavuObject&, MoveControl&, const glm::vec3&) {}

std::optional<glm::vec2> HandOffsetOf(const MavuObject& object) {
    const HandOffset* offset = object.GetNode().GetComponent<HandOffset>();
    if (!offset) return std::nullopt;
    return glm::vec2(offset->OffsetX, offset->OffsetY);
}

bool HasHandPivot(const MavuObject& object) {
    return object.GetMavuFunction<HandPivotControl>() != nullptr;
}

void SetPendingFood(const engine::Node& mouthNode, FindControl& food) {
    if (EatControl* mouth = mouthNode.GetComponent<EatControl>()) mouth->PendingFood = &food;
}

bool ClothIsStacking(const FindControl& find) {
    const MavuObject* object = find.MavuObject.Get();
    const ClothControl* cloth = object ? object->GetMavuFunction<ClothControl>() : nullptr;
    return cloth && cloth->Stacking();
}

bool IsSeed(const MavuObject&) {
    return false;
}

bool IsSun(const engine::Node&) {
    return false;
}

bool HasOpenAnimation(const MavuObject& object) {
    return object.GetMavuFunction<OpenAnimationControl>() != nullptr;
}

}  // namespace game
