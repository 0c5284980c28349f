/*
 * Moves an object toward TargetPosition frame by frame, in a mode that CanMove picks from its
 * state: shaking, held, falling free or attached to a base. Update asks CanMove, takes one step,
 * and on arrival snaps to the target and parents the object to its base, which may start a short
 * landing shake. Two sequences run alongside through shared fields: ObjectShake shifts the target
 * that Update follows, and TrackShake rocks the node until the mode changes.
 */
#include "game/interaction/move_control.h"
#include "engine/content/registry.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/selection_control.h"

namespace game {
namespace {

constexpr float ArrivalDistance = 0.1f;
constexpr float TrackRockSpeed = 90;  // degrees per second
constexpr float TrackRockTime = 0.2f;
constexpr float TrackBobSpeed = 2;
constexpr float TrackBobTime = 0.2f;

// The character rig that reports arrival on the track: the dwarf's when there is one.
CharacterRig* ArrivalRig(const MavuObject* object) {
    return object ? PreferredRig(*object) : nullptr;
}

}  // namespace

void MoveControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get()) {
        Find = object->GetMavuFunction<FindControl>();
        Select = object->GetMavuFunction<SelectionControl>();
    }
    TargetPosition = GetNode().WorldPosition();
    InstantGo = false;
}

// The limits suit an angle counted from 0 to 360: 5 and 355 both count as upright, 20 and 340 as
// tilted.
bool MoveControl::IsTilted() const {
    const float angle = ClampAngle(GetNode().WorldEulerZ());
    return angle > 10 && angle < 350;
}

void MoveControl::UpdateTargetPosition(const glm::vec3& targetPos) {
    if (DONTMOVE) return;
    // An object that Update would not carry there is placed at once.
    if (!CanMove()) GetNode().SetWorldPosition(targetPos);
    if (Shaking) {
        tempTargetSave = targetPos;  // the shake ends there
        return;
    }
    TargetPosition = targetPos;
}

// This does more than answer: it sets CurrentMoveMode, during a shake also Speed, and can start
// TrackShake. The order of the tests is their priority, so a held object uses TimeReach even while
// it is attached to a base.
bool MoveControl::CanMove() {
    if (Shaking) {
        CurrentMoveMode = MoveMode::Linear;
        Speed = ShakeSpeed;
        return true;
    }
    if (const SelectionControl* select = Select.Get(); select && select->Selected) {
        CurrentMoveMode = MoveMode::TimeReach;
        return true;
    }
    const FindControl* find = Find.Get();
    const BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
    if (!base && FallingFree) {
        CurrentMoveMode = MoveMode::Freefall;
        return true;
    }
    // An upright object that sits on nothing does not move by itself.
    if (!base) return IsTilted();
    const game::MavuObject* carrier = base->MavuObject.Get();
    if (carrier && IsTrackSlot(*carrier)) {
        // The sequence starts on entering the mode, not on each frame spent in it.
        if (CurrentMoveMode != MoveMode::TrackMove) {
            CurrentMoveMode = MoveMode::TrackMove;
            StartSequence("TrackShake", TrackShake());
        }
        const CharacterRig* rig = ArrivalRig(MavuObject.Get());
        return !rig || !rig->ArrivedTarget;
    }
    // An arrived object rides as a child of its base and needs no steps, unless its carrier keeps
    // riders falling.
    if (find->Arrived && !(carrier && KeepsRidersFalling(*carrier))) return false;
    CurrentMoveMode = MoveMode::Freefall;
    return true;
}

void MoveControl::Update() {
    if (!CanMove() || DONTMOVE) return;
    engine::Node& node = GetNode();
    const float dt = GetWorld().Time().DeltaTime;
    glm::vec3 position = node.WorldPosition();
    const glm::vec3 toTarget = TargetPosition - position;
    const float distance = glm::length(toTarget);
    Direction = distance > 1e-5f ? toTarget / distance : glm::vec3(0.0f);
    switch (CurrentMoveMode) {
        case MoveMode::TimeReach:
            // Each frame covers dt / ReachTime of what is left, so the object slows as it nears
            // the target.
            Speed = distance / GameTunables::ReachTime;
            break;
        case MoveMode::Linear:
            break;
        case MoveMode::Freefall:
            Speed += GameTunables::Acceleration * dt;
            break;
        case MoveMode::TrackMove:
            Speed = TrackSpeed;
            break;
    }
    position += Direction * Speed * dt;
    if (InstantGo) position = TargetPosition;
    node.SetWorldPosition(position);

    // Arrived when close, or when the step went past the target.
    const glm::vec3 left = TargetPosition - position;
    const float leftDistance = glm::length(left);
    // At distance 0.5, a step of 0.2 leaves 0.3 ahead and the move goes on; a step of 0.8 leaves
    // the target behind, the dot product is -1, and the object has arrived. The closeness test
    // comes first, so a remainder of zero is not divided by.
    const bool arrived =
        leftDistance < ArrivalDistance || glm::dot(left / leftDistance, Direction) <= 0;
    if (!arrived) return;
    node.SetWorldPosition(TargetPosition);

    if (CurrentMoveMode == MoveMode::TrackMove) {
        if (const game::MavuObject* object = MavuObject.Get()) {
            for (RigKind kind : {RigKind::Human, RigKind::Dwarf}) {
                if (CharacterRig* rig = ObjectRig(*object, kind)) {
                    rig->OnTrack = true;
                    rig->ArrivedTarget = true;
                }
            }
        }
        Speed = 0;
    }
    FallingFree = false;
    FindControl* find = Find.Get();
    BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
    if (!base || find->Arrived) return;
    find->Arrived = true;
    // From now on it rides along with the base.
    engine::Node& objectNode = MavuObject ? MavuObject->GetNode() : node;
    objectNode.SetParent(&base->GetNode(), true);
    Speed = 0;
    // Shaked is set even when the shake itself is skipped, so later landings do not shake while it
    // stays set.
    if (!Shaked) {
        if (!OverrideMove(*base) && objectNode.ActiveInHierarchy()) {
            // An older shake has to stop first, as two at once would both write TargetPosition.
            StopSequence("ObjectShake");
            Shaking = true;
            tempTargetSave = TargetPosition;
            StartSequence("ObjectShake", ObjectShake());
        }
        Shaked = true;
    }
}

// Only the target moves here; Update does the travelling in Linear mode because Shaking is set.
// The landing point is read again after each wait, since UpdateTargetPosition may have replaced it
// meanwhile.
engine::Sequence MoveControl::ObjectShake() {
    TargetPosition.y += ShakeHeight;
    co_await engine::Wait(ShakeStepTime);
    TargetPosition = tempTargetSave;
    co_await engine::Wait(ShakeStepTime);
    GetNode().SetWorldPosition(tempTargetSave);
    Shaking = false;
}

engine::Sequence MoveControl::TrackShake() {
    co_await engine::Wait(0.3f);
    engine::Node& node = GetNode();
    // The first half period tilts from 0 to 9 degrees (90 * 0.1), and each full one then swings 18
    // degrees to the other side. The bob rises and falls by 2 * 0.2 = 0.4 units.
    float rockTimer = TrackRockTime / 2, rockSign = 1;
    float bobTimer = TrackBobTime, bobSign = 1;
    while (CurrentMoveMode == MoveMode::TrackMove) {
        const float dt = GetWorld().Time().DeltaTime;
        const game::MavuObject* object = MavuObject.Get();
        CharacterRig* rig = object ? PreferredRig(*object) : nullptr;
        if (!rig || rig->ArrivedTarget) {
            node.SetLocalRotation(glm::quat(1, 0, 0, 0));
            // Restoring the half period lets the next swing start from upright without going past
            // 9 degrees.
            rockTimer = TrackRockTime / 2;
            co_await engine::NextFrame();
            continue;
        }
        // Swings between +9 and -9 degrees, bobbing while it walks between places.
        node.SetLocalEulerZ(node.LocalEulerZ() + TrackRockSpeed * rockSign * dt);
        rockTimer -= dt;
        if (rockTimer < 0) {
            rockTimer = TrackRockTime;
            rockSign = -rockSign;
        }
        if (rig->OnTrack) {
            node.SetWorldPosition(node.WorldPosition() +
                                  glm::vec3(0, TrackBobSpeed * bobSign * dt, 0));
            bobTimer -= dt;
        }
        if (bobTimer < 0) {
            bobTimer = TrackBobTime;
            bobSign = -bobSign;
        }
        co_await engine::NextFrame();
    }
    node.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void MoveControl::OnDisable() {
    // Once stopped, ObjectShake cannot clear Shaking, so the branch below does; left set, the flag
    // would hold CanMove in Linear mode.
    StopAllSequences();
    if (DONTMOVE) return;
    if (Shaking) {
        // A shake cut short ends on its landing point, so the object can be carried again.
        Shaking = false;
        TargetPosition = tempTargetSave;
        GetNode().SetWorldPosition(tempTargetSave);
        return;
    }
    const FindControl* find = Find.Get();
    const BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
    const AttachData* record = base ? base->FindAttachData(*find) : nullptr;
    // An object whose attachment Timer has reached 1 stays where it is; otherwise it jumps to its
    // target, as no Update finishes the move while it is disabled.
    if (record && record->Timer >= 1) return;
    GetNode().SetWorldPosition(TargetPosition);
}

namespace {
const bool registered = engine::RegisterComponent<MoveControl>(
    "MoveControl", [](auto& type) { type.Field("DONTMOVE", &MoveControl::DONTMOVE); });
}  // namespace

}  // namespace game
