#pragma once
// The module through which an object goes onto bases and comes off them. While the object is
// carried it previews the base that would take it; on release it attaches to that base or to
// the best one around, below or above; it measures the object (width, height, foot) for the
// snapping rules, also when the object is tilted, and never lets a carrier go onto what it
// carries. It sits on the object's "Bottom" node, at its foot, with a box collider around it.
//
// What an object is on is said in four places; each has its writers, and ValidateAttachments
// (attachment_check.h) checks that they agree:
// - FindControl.CurrentAttachment: set only by TryAttach (release) and AttachRestored (restore);
//   cleared by Detach
//   (pick-up through TouchControl.OnTouch, destruction through MavuObject.OnDestroy, a glove
//   copy taken off) and by BaseControl.OnDestroy when the carrier goes.
// - BaseControl.Attachments: an entry is added by BaseControl.Attach, called only from TryAttach
//   (and Attach, for the character track); removed by BaseControl.Detach, called only from
//   FindControl.Detach; entries of destroyed objects are dropped by BaseControl.Update; all go in
//   BaseControl.OnDestroy.
// - The node's parent: MoveControl parents the object to its base's node when it arrives (and
//   sets Arrived); SelectionControl.OnSelect takes it out on pick-up. A detached object that is
//   not picked up keeps hanging under its old base until it is.
// - The save record (ObjectSaveData): Attaching, ParentObjectID and ParentBaseID are written by
//   SaveManager.SaveCurrentScene from CurrentAttachment when the room is saved, read back by
//   MavuObject.InitalizeMavuobject on restore; objects made while the game runs (a glove copy)
//   fill them in before they are first put down. Between two saves the record may be stale.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/physics/physics2d.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class MoveControl;

class FindControl : public MavuFunction {
public:
    // --- authored: what kind of thing the object is ----------------------------------------
    bool IsHuman = false;  // a character (human or dwarf)
    bool IsFood = false;
    bool IsGlasses = false;
    bool IsHang = false;
    bool IsCloth = false;
    bool IsPlant = false;
    // Matched against a base's BaseKey.
    std::string FindKey;

    // --- run time --------------------------------------------------------------------------
    // The base the object sits on or is travelling to.
    engine::Handle<BaseControl> CurrentAttachment;
    // The base found at the last position change while carried; cleared after each attach.
    engine::Handle<BaseControl> BasePreview;
    // Let go over a character, it lands beside the character rather than in front of its feet
    // (an emptied bottle, a taken-off outfit): set by the modules of such props.
    bool LandsBeside = false;
    // The object has reached its place on CurrentAttachment.
    bool Arrived = false;
    // A carried character shows its seated pose because it hovers over a chair.
    bool Sitting = false;
    // The collider on the module's node.
    engine::Handle<engine::Collider2D> ThisCollider;
    // The foot's offset below the object's pivot (node local y times world y scale).
    float yoffset = 0;
    engine::Handle<game::MoveControl> MoveControl;

    // Takes the collider and the foot offset.
    void Awake() override;
    // Looks up the object's mover.
    void Start() override;

    // The object's width and height: its collider's bounds over the node's world scale.
    float ObjectWidth();
    float ObjectHeight();
    // The foot offset (CalculateOffset); setting it replaces the upright offset.
    float Yoffset() { return CalculateOffset(); }
    void SetYoffset(float value) { yoffset = value; }
    // The foot point (GetBottomCenter).
    glm::vec3 BottomCenter() { return GetBottomCenter(); }

    // While carried by a finger at `finger`: previews the base the object would go to here.
    void SelectedUpdate(glm::vec2 finger);
    // On release: leaves any base it still sits on, then attaches to the preview when that base
    // still takes it (checked again: another finger may have filled it), else to the best base
    // around, below or above. With none it falls straight down to the floor line.
    void TryAttach();
    // When a saved attachment is restored: as TryAttach, but onto `base` without the base check
    // (it took the object when the room was saved; a closed cupboard keeps what is inside).
    void AttachRestored(BaseControl& base);
    // Same as Detach.
    void TryDetach() { Detach(); }
    // Takes the object off its base.
    void Detach();
    // Records the object on `bc` and nothing else (the character track sets the rest).
    void Attach(BaseControl& bc);

    // The frontmost base overlapping the object that passes the base check, or null. Carried by
    // a finger, a surface that lies well above the finger is taken only when no other base there
    // does: a big prop lands on the surface under the finger, not on one its size reaches up to.
    BaseControl* FindBaseNearBy(std::optional<glm::vec2> finger = std::nullopt);
    // The nearest base along `direction` from the foot that passes the base check, or null.
    BaseControl* FindBaseByDirection(glm::vec2 direction);
    // Whether `baseControl` may take this object: not its own, of the right kind, not carried by
    // it, and accepted by the base itself.
    bool BaseConditionCheck(BaseControl* baseControl);
    // True when `target` stands on one of `bases` or on anything those carry, at any depth.
    static bool FindInBase(const FindControl& target, const std::vector<BaseControl*>& bases);
    // True when `base` belongs to this object or to something it carries: putting the object
    // there would make a loop of carriers.
    bool WouldMakeCycle(const BaseControl& base) const;

    // The foot's depth below the pivot; for a tilted object, below its bounds centre, measured
    // at the lowest point of its collider.
    float CalculateOffset();
    // The foot point: the node's position, or the lowest point of a tilted object.
    glm::vec3 GetBottomCenter();
    // The node is turned more than 10 degrees from upright.
    bool IsTilted() const;

private:
    void UpdateSitting(const BaseControl* preview);
    // TryAttach with `target` as the preview; a `trusted` target skips the base check.
    void AttachTo(BaseControl* target, bool trusted);
    // Sets the mover falling straight down until the foot is on GameTunables::FloorLine.
    void FallToFloorLine(game::MoveControl& mc);
};

}  // namespace game
