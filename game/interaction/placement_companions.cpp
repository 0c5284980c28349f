#include "game/interaction/placement_companions.h"

#include "game/interaction/base_control.h"

namespace game {

CharacterRig* ObjectRig(const MavuObject&, RigKind) {
    return nullptr;
}

CharacterRig* RigOn(const engine::Node&, RigKind) {
    return nullptr;
}

CharacterRig* RigAbove(const engine::Node&, RigKind) {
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

bool UpdateMovement(const BaseControl&) {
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

std::optional<glm::vec2> HandOffsetOf(const MavuObject&) {
    return std::nullopt;
}

bool HasHandPivot(const MavuObject&) {
    return false;
}

void SetPendingFood(const engine::Node&, FindControl&) {}

bool ClothIsStacking(const FindControl&) {
    return false;
}

bool IsSeed(const MavuObject&) {
    return false;
}

bool IsSun(const engine::Node&) {
    return false;
}

bool HasOpenAnimation(const MavuObject&) {
    return false;
}

}  // namespace game
