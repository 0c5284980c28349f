/*
 * Decides which base an object goes to and records it there. While the object is carried,
 * SelectedUpdate keeps the best base in BasePreview; release goes through AttachTo, which leaves
 * the old base, checks the preview again and searches for another if it fails. Candidates of the
 * searches go through BaseConditionCheck, whose loop test walks down the attachments. AttachTo
 * only names the goal and clears Arrived; the travelling is left to the mover.
 */
#include "game/interaction/find_control.h"
#include "engine/content/registry.h"

#include <climits>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/carrier_chain.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/only_one_layer.h"
#include "game/interaction/placement_companions.h"

namespace game {
namespace {

using Animations = CharacterRig::Animations;

constexpr float MinSearchRadius = 0.5f;  // small objects look for bases this far around them
constexpr float DirectionRayLength = 9999;
constexpr float TiltRayStart = 20;  // the tilt ray starts this far below the bounds centre
constexpr float TiltRayLength = 99;

// Walks down the tree of carried things: each finder on a base is compared with target, then the
// bases of that finder's object are searched one level deeper. Past the depth limit the answer is
// "not found", which bounds the recursion.
bool FindInBaseAtDepth(const FindControl& target, const std::vector<BaseControl*>& bases,
                       int depth) {
    if (depth > MaxCarrierDepth) return false;
    for (const BaseControl* base : bases) {
        for (const auto& [finder, data] : base->Attachments) {
            const FindControl* onBase = finder.Get();
            if (!onBase) continue;
            if (onBase == &target) return true;
            const MavuObject* object = onBase->MavuObject.Get();
            if (object &&
                FindInBaseAtDepth(target, object->GetMavuFunctions<BaseControl>(), depth + 1))
                return true;
        }
    }
    return false;
}

// The draw order of the object that carries the base; bases of objects without one rank last.
int CarrierOrder(const BaseControl& base) {
    const MavuObject* object = base.MavuObject.Get();
    const LayerControl* layer = object ? object->GetMavuFunction<LayerControl>() : nullptr;
    return layer ? layer->OrderValue : INT_MIN;
}

uint32_t BaseMask(engine::Physics2D& physics) {
    return engine::PhysicsLayers::MaskOf(physics.Layers.NameToLayer("Base"));
}

}  // namespace

void FindControl::Awake() {
    engine::Node& node = GetNode();
    ThisCollider = engine::FirstLiveCollider(node);
    yoffset = node.LocalPosition().y * node.WorldScale().y;
}

void FindControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get())
        MoveControl = object->GetMavuFunction<game::MoveControl>();
}

// Dividing by the scale gives the size at scale 1: bounds 3 wide at scale -1.5 give 2. The
// absolute value keeps a mirrored object's width positive.
float FindControl::ObjectWidth() {
    engine::Collider2D* collider = ThisCollider.Get();
    const float scale = std::abs(GetNode().WorldScale().x);
    if (!collider || scale == 0) return 0;
    return collider->Bounds().Size().x / scale;
}

float FindControl::ObjectHeight() {
    engine::Collider2D* collider = ThisCollider.Get();
    const float scale = std::abs(GetNode().WorldScale().y);
    if (!collider || scale == 0) return 0;
    return collider->Bounds().Size().y / scale;
}

bool FindControl::IsTilted() const {
    const float angle = ClampAngle(GetNode().WorldEulerZ());
    // Upright is a band across the wrap at 0: 5 and 355 are upright, while 10, 90 and 350 count as
    // tilted.
    return !(angle < 10 || angle > 350);
}

float FindControl::CalculateOffset() {
    if (!IsTilted()) return yoffset;
    engine::Collider2D* collider = ThisCollider.Get();
    const float scale = GetNode().WorldScale().y;
    if (!collider || scale == 0) return yoffset;
    // The ray starts below the shape and goes up through its centre, so it meets the underside
    // first, provided that lies less than 20 units below the centre. At scale 1 a hit after 18.5
    // units leaves 20 - 18.5 = 1.5, returned as -1.5.
    const glm::vec2 start = collider->Bounds().Center() - glm::vec2(0, TiltRayStart);
    OnlyOneLayer only(GetNode());
    const auto hit = only.Physics().Raycast(start, {0, 1}, TiltRayLength, only.Mask());
    if (!hit) return yoffset;
    // The depth of the tilted shape's lowest point below its bounds centre.
    return -(TiltRayStart - hit->Distance) / scale;
}

glm::vec3 FindControl::GetBottomCenter() {
    engine::Node& node = GetNode();
    engine::Collider2D* collider = ThisCollider.Get();
    if (!IsTilted() || !collider) return node.WorldPosition();
    const glm::vec2 center = collider->Bounds().Center();
    return {center.x, center.y + CalculateOffset(), node.WorldPosition().z};
}

bool FindControl::FindInBase(const FindControl& target, const std::vector<BaseControl*>& bases) {
    return FindInBaseAtDepth(target, bases, 0);
}

// The node test catches what is already parented below this object; the search through the
// attachments also finds things still travelling to it, which are not its children yet. A tray
// offered a base on the cup it holds finds the cup's finder among its own attachments and gets
// true.
bool FindControl::WouldMakeCycle(const BaseControl& base) const {
    const game::MavuObject* self = MavuObject.Get();
    const game::MavuObject* carrier = base.MavuObject.Get();
    if (!self) return false;
    if (carrier == self || base.GetNode().IsChildOf(&self->GetNode())) return true;
    const FindControl* carrierFind = carrier ? carrier->GetMavuFunction<FindControl>() : nullptr;
    return carrierFind && FindInBase(*carrierFind, self->GetMavuFunctions<BaseControl>());
}

// Null is allowed, as a collider that was hit may have no base among its parents. A base with both
// snap flags takes characters and props alike.
bool FindControl::BaseConditionCheck(BaseControl* baseControl) {
    if (!baseControl || baseControl->IsDestroying()) return false;
    if (baseControl->MavuObject.Get() == MavuObject.Get()) return false;
    const bool kindFits =
        (baseControl->SnapWithHuman && IsHuman) || (baseControl->SnapWithProp && !IsHuman);
    if (!kindFits) return false;
    if (WouldMakeCycle(*baseControl)) return false;
    return baseControl->CanbeSnapped(*this);
}

BaseControl* FindControl::FindBaseNearBy(std::optional<glm::vec2> finger) {
    float radius = MinSearchRadius;
    if (engine::Collider2D* collider = ThisCollider.Get()) {
        const glm::vec2 extents = collider->Bounds().Extents();
        // The smaller half size keeps a long thin object from reaching far: half extents of 2 by 1
        // search 1 unit, 2 by 0.3 fall back to 0.5.
        radius = std::max(MinSearchRadius, std::min(extents.x, extents.y));
    }
    const game::MavuObject* object = MavuObject.Get();
    const glm::vec2 center(object ? object->GetNode().WorldPosition() : GetNode().WorldPosition());
    // A surface whose bottom is higher than this over the finger is not under it.
    const float reach = std::max(MinSearchRadius, 0.5f * ObjectHeight());
    // Without a finger nothing counts as over it, and bases under a rig are exempt. With the
    // finger at y 1 and a reach of 0.5, a surface whose bottom is at 1.6 is over.
    auto overFinger = [&](engine::Collider2D& hit, const BaseControl& base) {
        return finger && !RigAbove(base.GetNode()) && hit.Bounds().Min.y > finger->y + reach;
    };
    engine::Physics2D& physics = GetWorld().Service<engine::Physics2D>();
    BaseControl* best = nullptr;
    bool bestOver = false;
    int bestOrder = INT_MIN;
    for (engine::Collider2D* hit : physics.OverlapCircleAll(center, radius, BaseMask(physics))) {
        BaseControl* base = hit->GetNode().GetComponentInParent<BaseControl>();
        if (!BaseConditionCheck(base)) continue;
        const bool over = overFinger(*hit, *base);
        const int order = CarrierOrder(*base);
        // A base not over the finger beats one that is, whatever their draw orders; order decides
        // only within the same group. Over with order 50 loses to not over with order 10, and a
        // tie keeps the earlier hit.
        if (!best || (bestOver && !over) || (over == bestOver && order > bestOrder)) {
            best = base;
            bestOver = over;
            bestOrder = order;
        }
    }
    return best;
}

BaseControl* FindControl::FindBaseByDirection(glm::vec2 direction) {
    engine::Physics2D& physics = GetWorld().Service<engine::Physics2D>();
    const glm::vec2 origin(GetNode().WorldPosition());
    for (const engine::Collider2DHit& hit :
         physics.RaycastAll(origin, direction, DirectionRayLength, BaseMask(physics))) {
        BaseControl* base = hit.Collider->GetNode().GetComponentInParent<BaseControl>();
        // The first hit that passes wins, so "nearest" rests on the order in which RaycastAll
        // lists its hits.
        if (BaseConditionCheck(base)) return base;
    }
    return nullptr;
}

void FindControl::SelectedUpdate(glm::vec2 finger) {
    BaseControl* preview = FindBaseNearBy(finger);
    BasePreview = preview;
    if (preview) {
        // The character that owns a hand under the object reaches for it.
        if (const engine::Node* owner = preview->GetNode().Parent()) {
            const bool left = preview->MyBaseAttributes.IsLeftHand;
            if (CharacterRig* rig = RigOn(*owner)) rig->AssignAttach(left, *this);
        }
        if (preview->MyBaseAttributes.IsMouth) SetPendingFood(preview->GetNode(), *this);
    }
    // Also called with no preview, so a character dragged off a chair stands up again.
    UpdateSitting(preview);
}

// Plays an animation only when Sitting changes, so further moves over the same chair do not
// restart the pose.
void FindControl::UpdateSitting(const BaseControl* preview) {
    const game::MavuObject* object = MavuObject.Get();
    CharacterRig* rig = object ? PreferredRig(*object) : nullptr;
    if (!rig) return;
    const bool overChair = preview && preview->MyBaseAttributes.IsChair;
    if (Sitting && !overChair) {
        rig->PlayAnimation(Animations::Stand);
        Sitting = false;
    } else if (!Sitting && overChair) {
        rig->PlayAnimation(Animations::Sit);
        Sitting = true;
    }
}

void FindControl::TryAttach() {
    BaseControl* preview = BasePreview.Get();
    AttachTo(preview, false);
}

void FindControl::AttachRestored(BaseControl& base) {
    AttachTo(&base, true);
}

// The order matters: the seated pose and the old base are given up first, so the checks and
// searches see the object free. A target that fails, a restored one included, is replaced by a
// search.
void FindControl::AttachTo(BaseControl* target, bool trusted) {
    if (Sitting) {
        if (const game::MavuObject* object = MavuObject.Get()) {
            for (RigKind kind : {RigKind::Dwarf, RigKind::Human}) {
                if (CharacterRig* rig = ObjectRig(*object, kind))
                    rig->PlayAnimation(Animations::Stand);
            }
        }
        Sitting = false;
    }
    BasePreview.Reset();
    // Never on two bases at once.
    if (CurrentAttachment) Detach();
    // The preview is checked again now: another finger may have filled the base since the last
    // move. A restored base was accepted when the room was saved; it only must not make a loop.
    if (target && (target->IsDestroying() || WouldMakeCycle(*target))) target = nullptr;
    if (target && !trusted && !BaseConditionCheck(target)) target = nullptr;
    // No finger is passed, so draw order alone ranks the bases here.
    if (!target) target = FindBaseNearBy();
    if (!target) target = FindBaseByDirection({0, -1});
    if (!target) target = FindBaseByDirection({0, 1});
    Arrived = false;
    game::MoveControl* mc = MoveControl.Get();
    if (!target) {
        if (mc) FallToFloorLine(*mc);
        return;
    }
    // A fall begun at an earlier release must not outlast the new attachment.
    if (mc) mc->FallingFree = false;
    CurrentAttachment = target;
    target->Attach(*this);
}

void FindControl::FallToFloorLine(game::MoveControl& mc) {
    // Nothing takes it: it drops straight down until its foot is on the floor line, as it would
    // onto a floor.
    const float above = GetBottomCenter().y - GameTunables::FloorLine;
    const glm::vec3 at = mc.GetNode().WorldPosition();
    // The mover shifts by the foot's distance: a foot at 3 and a line at -4 give 7, so a mover at
    // 5 goes to -2. A foot below the line gives a negative distance and a target higher up.
    mc.TargetPosition = {at.x, at.y - above, at.z};
    mc.FallingFree = true;
}

// Works without a base too, clearing the flags all the same. Both rig kinds are reset so that
// neither still counts as on a track or at its target.
void FindControl::Detach() {
    if (BaseControl* base = CurrentAttachment.Get()) base->Detach(*this);
    CurrentAttachment.Reset();
    Arrived = false;
    if (const game::MavuObject* object = MavuObject.Get()) {
        for (RigKind kind : {RigKind::Dwarf, RigKind::Human}) {
            if (CharacterRig* rig = ObjectRig(*object, kind)) {
                rig->OnTrack = false;
                rig->ArrivedTarget = false;
            }
        }
    }
}

void FindControl::Attach(BaseControl& bc) {
    bc.Attach(*this);
}

namespace {
const bool registered = engine::RegisterComponent<FindControl>("FindControl", [](auto& type) {
    type.Field("IsHuman", &FindControl::IsHuman)
        .Field("IsFood", &FindControl::IsFood)
        .Field("IsGlasses", &FindControl::IsGlasses)
        .Field("IsHang", &FindControl::IsHang)
        .Field("IsCloth", &FindControl::IsCloth)
        .Field("IsPlant", &FindControl::IsPlant)
        .Field("FindKey", &FindControl::FindKey);
});
}  // namespace

}  // namespace game
