/*
 * Answers placement's questions about an object by looking for particular modules: on the object,
 * on one node, up the node's parents, or along the chain of carriers. Callers get a plain yes or
 * no, a rig or an offset, and need not know the concrete module classes. No state is kept here,
 * but PickedUp, ResetFloatArrivePos and SetPendingFood write into the track, water or mouth they
 * find and do nothing when there is none.
 */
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
#include "game/props/effects/ciwei.h"
#include "game/props/rides/float_control.h"
#include "game/props/rides/jump_bed_control.h"
#include "game/props/rides/rotate_table_control.h"
#include "game/props/rides/slide_control.h"
#include "game/props/rides/trash_bin_control.h"
#include "game/props/stateful/open_animation_control.h"

namespace game {

// The two rig classes are looked up separately and returned through their common base, so a caller
// handles both alike. Null means the object lacks that kind, even if it has the other.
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
    // The climb starts at the node itself and stops at the first rig, so the nearest character
    // wins over one that holds it.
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
    // Either lock is enough to count as busy; without a track the answer is false.
    return track && (track->LOCK || track->PropLock);
}

// Records are matched by saved ObjectID, so every record with that id goes, not just the first.
// The object needs its MavuSave whenever the track holds records.
void PickedUp(const MavuObject& object) {
    if (CharacterTrack* track = CharacterTrack::Instance.Get())
        std::erase_if(track->TrackProps, [&](const auto& record) {
            return record->ObjectID == object.MavuSave->ObjectID;
        });
}

// Two searches are needed because parenting happens only on arrival. The climb through parents
// finds an object already hanging below the tray; the walk along its carriers finds one that is
// still travelling there and has no such parent yet.
bool IsOnTrack(const MavuObject& object) {
    for (const engine::Node* n = &object.GetNode(); n; n = n->Parent()) {
        if (n->GetComponent<TrackControl>()) return true;
    }
    // On its way to the tray, or held by someone who is.
    bool onTrack = false;
    // Returning false once a slot is found ends the walk, so a carrier further along cannot
    // overwrite the result. With no carrier at all, onTrack stays false.
    ForEachCarrier(object, [&](const CarrierLink& link) {
        onTrack = IsTrackSlot(*link.Carrier);
        return !onTrack;
    });
    return onTrack;
}

namespace {

// The carrier's own modules that move it with its riders: the bed, the water, the trampoline, the
// trash bin, the slide and the character tray.
bool MovesItsRiders(const MavuObject& carrier) {
    return carrier.GetMavuFunction<BedControl>() != nullptr ||
           carrier.GetMavuFunction<SlideControl>() != nullptr ||
           carrier.GetMavuFunction<FloatControl>() != nullptr ||
           carrier.GetMavuFunction<JumpBedControl>() != nullptr ||
           carrier.GetMavuFunction<TrashBinControl>() != nullptr || IsTrackSlot(carrier);
}

// The hedgehog carries what sits on it or on anything it holds.
bool IsHedgehog(const engine::Node& node) {
    return node.GetComponent<ciwei>() != nullptr;
}

}  // namespace

bool UpdateMovement(const BaseControl& t) {
    // The carrier test looks only at the object this base belongs to. A base without an object
    // goes straight on to the climb below.
    if (const MavuObject* carrier = t.MavuObject.Get(); carrier && MovesItsRiders(*carrier))
        return true;
    // The climb begins at the base's own node, so a base on something the hedgehog holds is found
    // through its parents.
    for (const engine::Node* n = &t.GetNode(); n; n = n->Parent()) {
        if (IsHedgehog(*n)) return true;
    }
    return false;
}

// A hand is added here and not in UpdateMovement, so a hand base on a character can answer false
// there and true here: its rider does not hop, yet the base does not count as moving by itself.
bool OverrideMove(const BaseControl& t) {
    return UpdateMovement(t) || t.MyBaseAttributes.IsHand();
}

// The trash bin's and the slide's riders keep falling toward their places.
bool KeepsRidersFalling(const MavuObject& object) {
    return object.GetMavuFunction<TrashBinControl>() != nullptr ||
           object.GetMavuFunction<SlideControl>() != nullptr;
}

// What lands on water or a slide does not hop.
bool SuppressesLandingShake(const MavuObject& object) {
    // The slide is in this list and in KeepsRidersFalling; water is only in this one, so the two
    // answers cannot stand in for each other.
    return object.GetMavuFunction<FloatControl>() != nullptr ||
           object.GetMavuFunction<SlideControl>() != nullptr;
}

bool HasRotateTable(const MavuObject& object) {
    return object.GetMavuFunction<RotateTableControl>() != nullptr;
}

void ResetFloatArrivePos(const MavuObject& carrier, MoveControl& mc, const glm::vec3& position) {
    if (FloatControl* water = carrier.GetMavuFunction<FloatControl>())
        water->ResetArrivePos(mc, position);
}

// An empty result differs from an offset of (0, 0): the first means the object has no HandOffset,
// the second that it has one set to zero.
std::optional<glm::vec2> HandOffsetOf(const MavuObject& object) {
    const HandOffset* offset = object.GetNode().GetComponent<HandOffset>();
    if (!offset) return std::nullopt;
    return glm::vec2(offset->OffsetX, offset->OffsetY);
}

bool HasHandPivot(const MavuObject& object) {
    return object.GetMavuFunction<HandPivotControl>() != nullptr;
}

// Only the given node is searched, not its parents, so the caller must pass the node that carries
// the EatControl itself.
void SetPendingFood(const engine::Node& mouthNode, FindControl& food) {
    if (EatControl* mouth = mouthNode.GetComponent<EatControl>()) mouth->PendingFood = &food;
}

// A missing object or an object without a ClothControl counts as not stacking, so the question can
// be put to the finder of anything.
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

// OpenControl's Start also relies on this answer: false makes it switch on the sprite renderers of
// both looks.
bool HasOpenAnimation(const MavuObject& object) {
    return object.GetMavuFunction<OpenAnimationControl>() != nullptr;
}

}  // namespace game
