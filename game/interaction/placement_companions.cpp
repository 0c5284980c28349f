#include "game/interaction/placement_companions.h"

#include "engine/core/node.h"
#include "game/characters/bed_control.h"
#include "game/characters/cloth_control.h"
#include "game/characters/eat_control.h"
#include "game/characters/hand_pivot_control.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/mavu_object.h"
#include "game/creation/character_track.h"
#include "game/creation/track_control.h"
#include "game/interaction/base_control.h"
#include "game/interaction/carrier_chain.h"
#include "game/interaction/find_control.h"

namespace game {

CharacterRig* ObjectRig(const MavuObject& object, RigKind kind) {
    if (kind == RigKind::Dwarf) return object.GetMavuFunction<SpineControlAiRen>();
    return object.GetMavuFunction<SpineControl>();
}

CharacterRig* PreferredRig(const MavuObject& object) {
    if (CharacterRig* dwarf = ObjectRig(object, RigKind::Dwarf)) return dwarf;
    return ObjectRig(object, RigKind::Human);
}

CharacterRig* RigOn(const engine::Node& node) {
    if (CharacterRig* dwarf = node.GetComponent<SpineControlAiRen>()) return dwarf;
    return node.GetComponent<SpineControl>();
}

CharacterRig* RigAbove(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        if (CharacterRig* rig = RigOn(*n)) return rig;
    }
    return nullptr;
}

bool IsTrackSlot(const MavuObject& object) {
    return object.GetMavuFunction<TrackControl>() != nullptr;
}

bool CharacterTrackBusy() {
    const CharacterTrack* track = CharacterTrack::Instance.Get();
    return track && (track->LOCK || track->PropLock);
}

void PickedUp(const MavuObject& object) {
    if (CharacterTrack* track = CharacterTrack::Instance.Get())
        std::erase_if(track->TrackProps, [&](const auto& record) {
            return record->ObjectID == object.MavuSave->ObjectID;
        });
}

bool IsOnTrack(const MavuObject& object) {
    for (const engine::Node* n = &object.GetNode(); n; n = n->Parent()) {
        if (n->GetComponent<TrackControl>()) return true;
    }
    // On its way to the tray, or held by someone who is.
    bool onTrack = false;
    ForEachCarrier(object, [&](const CarrierLink& link) {
        onTrack = IsTrackSlot(*link.Carrier);
        return !onTrack;
    });
    return onTrack;
}

namespace {

// The carrier's own modules that move it with its riders. The bed is in the game; filled by
// the slide, the trash bin, the floating objects, the character track and the jump bed as each
// comes: one more exact-class lookup here.
bool MovesItsRiders(const MavuObject& carrier) {
    return carrier.GetMavuFunction<BedControl>() != nullptr || IsTrackSlot(carrier);
}

// Filled by the hedgehog, which carries what sits on it or on anything it holds.
bool IsHedgehog(const engine::Node&) {
    return false;
}

}  // namespace

bool UpdateMovement(const BaseControl& t) {
    if (const MavuObject* carrier = t.MavuObject.Get(); carrier && MovesItsRiders(*carrier))
        return true;
    for (const engine::Node* n = &t.GetNode(); n; n = n->Parent()) {
        if (IsHedgehog(*n)) return true;
    }
    return false;
}

bool OverrideMove(const BaseControl& t) {
    return UpdateMovement(t) || t.MyBaseAttributes.IsHand();
}

// Filled by the slide and the trash bin, whose riders keep falling toward their places.
bool KeepsRidersFalling(const MavuObject&) {
    return false;
}

// Filled by the floating objects and the slide: what lands on water or a slide does not hop.
bool SuppressesLandingShake(const MavuObject&) {
    return false;
}

// Filled by the turntable (RotateTableControl), which turns its riders itself.
bool HasRotateTable(const MavuObject&) {
    return false;
}

// Filled by the floating objects (FloatControl.ResetArrivePos).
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

// Filled by the garden's seed module.
bool IsSeed(const MavuObject&) {
    return false;
}

// Filled by the sun of the day-and-night switch (SunControl), whose draw order is authored.
bool IsSun(const engine::Node&) {
    return false;
}

// Filled by the animated openers (OpenAnimationControl), which draw both looks themselves.
bool HasOpenAnimation(const MavuObject&) {
    return false;
}

}  // namespace game
