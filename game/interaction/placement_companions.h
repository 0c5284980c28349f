#pragma once
// What placement asks of the modules that come with characters, the character track, rides,
// gardens and animated props. Modules are found the game's way, by exact class through the
// object's MavuObject (components that are no modules through the node); a module that is not
// in the game yet answers "none", each such seam saying what fills it, and every step that needs
// it is skipped, exactly as for an object that simply lacks it. When a module arrives, its
// lookup here is the one place to wire it in.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/node.h"

namespace game {

class BaseControl;
class FindControl;
class MavuObject;
class MoveControl;

// A character's rig as placement drives it: the human rig (SpineControl) and the dwarf rig
// (SpineControlAiRen) both answer to this.
class CharacterRig {
public:
    // The poses placement asks for (SpineControl.Animations).
    enum class Animations {
        LeftHandRaise = 0,
        LeftHandDrop = 1,
        RightHandRaise = 2,
        RightHandDrop = 3,
        Sit = 4,
        Stand = 5,
        Idle = 6,
        Eat = 7,
    };

    virtual ~CharacterRig() = default;
    // Plays one pose.
    virtual void PlayAnimation(Animations animation) = 0;
    // Height of the hip above the character's foot: a seated character is placed by its hip.
    virtual float HipOffset() const = 0;
    // Turns the left or right hand toward an object carried over it.
    virtual void AssignAttach(bool left, FindControl& find) = 0;
    // The character keeps the size a potion gave it (its CharacterData.ChangeSize).
    virtual bool ChangeSize() const = 0;
    // Too big for a base that takes small things only: a human a potion has not shrunk, or a
    // dwarf a potion has enlarged.
    virtual bool IsFullSize() const = 0;

    // Walking from one place on the character track to another.
    bool OnTrack = false;
    // Has reached its place on the track.
    bool ArrivedTarget = false;
};

enum class RigKind { Human, Dwarf };

// Where one character has to be chosen, it is the nearest: the rig of the object itself, or on
// the nearest node (the node itself first) that carries one; a human held by a dwarf is the
// human. A node or object with both rigs counts as the dwarf.

// The object's own rig module of that kind, or null.
CharacterRig* ObjectRig(const MavuObject& object, RigKind kind);
// The dwarf rig of the object when it has one, else its human rig, or null.
CharacterRig* PreferredRig(const MavuObject& object);
// The rig on exactly this node (the dwarf's before the human's), or null.
CharacterRig* RigOn(const engine::Node& node);
// The rig on the node or on its nearest ancestor that carries one, or null.
CharacterRig* RigAbove(const engine::Node& node);

// The object is a slot of the character track (it has a TrackControl).
bool IsTrackSlot(const MavuObject& object);
// The character track is busy moving or spawning (its LOCK flags).
bool CharacterTrackBusy();
// The object rides on the character track: it hangs below the tray, sits on the tray's base, or
// is carried by something that does. It belongs to no room.
bool IsOnTrack(const MavuObject& object);
// A finger picked the object up: whatever the track kept of it is the finger's now.
void PickedUp(const MavuObject& object);

// True when the object that carries base `t` moves by itself and carries its riders along
// (slide, trash bin, float, bed, track, jump bed, or a hedgehog on the base or above it).
bool UpdateMovement(const BaseControl& t);
// UpdateMovement, or the base is a character's hand: an object arriving there does not hop.
bool OverrideMove(const BaseControl& t);
// The object keeps its riders falling toward their places (a slide, the trash bin).
bool KeepsRidersFalling(const MavuObject& object);
// Objects arriving on the object play no landing hop (water, a slide).
bool SuppressesLandingShake(const MavuObject& object);
// The object turns its riders itself (a turntable): their targets are left to it.
bool HasRotateTable(const MavuObject& object);
// A floating carrier learns where a rider now arrives.
void ResetFloatArrivePos(const MavuObject& carrier, MoveControl& mc, const glm::vec3& position);

// The object's offset in a hand (its HandOffset's OffsetX and OffsetY), when it has one.
std::optional<glm::vec2> HandOffsetOf(const MavuObject& object);
// The object is turned in a hand by a pivot of its own (HandPivotControl).
bool HasHandPivot(const MavuObject& object);
// The mouth on `mouthNode` learns which food hovers over it (EatControl.PendingFood).
void SetPendingFood(const engine::Node& mouthNode, FindControl& food);
// A clothing item that lies piled on other clothes (ClothControl.Stacking).
bool ClothIsStacking(const FindControl& find);
// The object is a seed (it has a seed component).
bool IsSeed(const MavuObject& object);
// The node carries the sun, whose draw order is authored.
bool IsSun(const engine::Node& node);
// The object draws its open and closed looks itself (OpenAnimationControl).
bool HasOpenAnimation(const MavuObject& object);

}  // namespace game
