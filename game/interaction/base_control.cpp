/*
 * Decides whether an object may sit on a base, works out where it lands and keeps its movement
 * target current. CanbeSnapped only answers yes or no; Attach then computes the landing place
 * through FindSnapPosition, stores it as an offset from the base's node and hands the mover a
 * target from CalculateTargetPos. Because the record holds an offset and not a world position,
 * Update can recompute the target as the base moves. Attachments is the state these methods share:
 * Attach and Detach add and remove records, Update drops those whose object is gone, and OnDestroy
 * releases the rest. A static initialiser at the end registers the authored fields by name.
 */
#include "game/interaction/base_control.h"
#include "engine/content/registry.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/content_names.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/only_one_layer.h"
#include "game/interaction/open_control.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/sound_effects.h"

namespace game {
namespace {

using Animations = CharacterRig::Animations;

constexpr float ProbeSize = 0.1f;        // the edge probes of a bound snap along x
constexpr float ProbeCastLength = 9999;  // how far a probe looks for the base
constexpr float DropRayLength = 99;      // how far below a dropped object its base may be
constexpr float CoverClearance = 0.2f;   // contents stick out at least this above a cover
constexpr float InFrontOfFeet = 0.15f;   // a prop falling from over a character lands here
// An emptied bottle or a taken-off outfit lands this many half widths of the body to its side.
constexpr float BesideBody = 1.0f;
// Props landing closer than SameSpot to another on the same base are put beside it, a step of
// MinSpreadStep or half their width to one side, at a place that is SpreadClearance steps clear
// of every other; at most MaxSpreadTries places are tried.
constexpr float SameSpot = 0.1f;
constexpr float MinSpreadStep = 0.25f;
constexpr float SpreadClearance = 0.8f;
constexpr int MaxSpreadTries = 8;

template <class Parts>
bool ContainsAny(const std::string& text, const Parts& parts) {
    return std::any_of(std::begin(parts), std::end(parts),
                       [&](std::string_view part) { return text.find(part) != std::string::npos; });
}

// A closed container (cupboard, box) around the node: its bases take nothing.
bool UnderClosedContainer(const engine::Node& node) {
    // The walk starts at the node itself and goes up to the root, and one closed OpenControl
    // anywhere on the way is enough: an open box inside a closed cupboard still counts as closed.
    std::vector<OpenControl*> opens;
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        opens.clear();
        n->GetComponents(opens);
        for (const OpenControl* open : opens) {
            if (!open->Opening) return true;
        }
    }
    return false;
}

// The stack type of an object's first base, or None.
BaseAttributes::StackType FirstStackType(const game::MavuObject* object) {
    // A null object and an object without a base both give None, so a caller must rule out None on
    // its own side before comparing two stack types, as CanbeSnapped does.
    const BaseControl* base = object ? object->GetMavuFunction<BaseControl>() : nullptr;
    return base ? base->MyBaseAttributes.MyStackType : BaseAttributes::StackType::None;
}

// Falls back to the module's own node when it belongs to no object. The result refers to the
// node's own Name, so it must not be kept longer than the node lives.
const std::string& ObjectName(const MavuFunction& module) {
    const game::MavuObject* object = module.MavuObject.Get();
    return object ? object->GetNode().Name : module.GetNode().Name;
}

// The body of a character other than `find`'s object at `point`: its feet and its box.
struct BodyAt {
    float Feet;
    engine::Bounds2D Box;
};
// Takes the first hit on the "Selection" layer whose object has a rig and is not the one being
// dropped. Feet comes from the object's bottom node while Box is that of the collider hit, so the
// two need not share a lower edge.
std::optional<BodyAt> BodyUnder(glm::vec2 point, const FindControl& find) {
    engine::Physics2D& physics = find.GetWorld().Service<engine::Physics2D>();
    const uint32_t bodies = engine::PhysicsLayers::MaskOf(physics.Layers.NameToLayer("Selection"));
    for (engine::Collider2D* hit : physics.OverlapPointAll(point, bodies)) {
        const game::MavuObject* object = hit->GetNode().GetComponentInParent<game::MavuObject>();
        if (object && object != find.MavuObject.Get() && PreferredRig(*object))
            return BodyAt{object->BottomNode().WorldPosition().y, hit->Bounds()};
    }
    return std::nullopt;
}

}  // namespace

// Parameters is a copy of three flags, not a view of them: code that changes InheirtLayer,
// BookStand or BrushStand after this must call BuildParameters again.
void BaseControl::Awake() {
    MyBaseAttributes.BuildParameters();
}

// The fallback to the base's own node is made at each call, so the two snap handles may stay null
// for good; other code must come through here and not read them directly.
engine::Node& BaseControl::SnapNode(bool human) const {
    engine::Node* authored = human ? HumanPointSnap.Get() : PropPointSnap.Get();
    return authored ? *authored : GetNode();
}

engine::Collider2D* BaseControl::Collider() const {
    return engine::FirstLiveCollider(GetNode());
}

// The pointer leads into the Attachments vector, so it holds only until a record is added or
// removed. Don't keep it across Attach, Detach or Update.
AttachData* BaseControl::FindAttachData(const FindControl& find) {
    for (auto& [finder, data] : Attachments) {
        if (finder.Get() == &find) return &data;
    }
    return nullptr;
}

const AttachData* BaseControl::FindAttachData(const FindControl& find) const {
    // The cast only lets both overloads share one search; the search itself changes nothing.
    return const_cast<BaseControl*>(this)->FindAttachData(find);
}

// A destroyed object's record stays in the list until the next Update, so only live handles are
// counted; Attachments.size() could make a base look full when it is not.
int BaseControl::Count() const {
    return int(std::count_if(Attachments.begin(), Attachments.end(),
                             [](const auto& entry) { return bool(entry.first); }));
}

// The order of the tests matters, because several kinds of base return their final answer early
// and so skip the count and size limits at the end. Moving a test below such a return switches it
// off for that kind.
bool BaseControl::CanbeSnapped(FindControl& finder) {
    const BaseAttributes& a = MyBaseAttributes;
    const game::MavuObject* owner = MavuObject.Get();
    const game::MavuObject* finderObject = finder.MavuObject.Get();
    const std::string& finderName = ObjectName(finder);
    const int count = Count();
    const bool stacking = ClothIsStacking(finder);

    if (owner && IsTrackSlot(*owner) && CharacterTrackBusy()) return false;
    if (a.PlantOnly && !finder.IsPlant) return false;
    // A body compares keys even when its own BaseKey is empty, unlike the general key test on the
    // next line, and it takes nothing at all unless IgnoreLimit is set.
    if (a.IsBody) return IgnoreLimit && BaseKey == finder.FindKey && finder.IsCloth && !stacking;
    if (!BaseKey.empty() && BaseKey != finder.FindKey) return false;
    if (a.IsArrow && !ContainsAny(finderName, content_names::ArrowTags)) return false;
    if (a.IsWineShelf && !ContainsAny(finderName, std::array{content_names::WineTag})) return false;
    if (a.IsClothHang) return finder.IsCloth && count < SnapLimit && !stacking;
    if (a.IsCloth) {
        // Clothes pile onto clothes, but not onto a garment that hangs on a clothes hanger.
        const FindControl* carrierFind = owner ? owner->GetMavuFunction<FindControl>() : nullptr;
        // Two steps up: the garment that owns this base has a finder, and that finder names the
        // base the garment itself sits on. A garment lying on nothing has no carrier base and so
        // does not count as hanging.
        const BaseControl* carrierBase =
            carrierFind ? carrierFind->CurrentAttachment.Get() : nullptr;
        const bool hangs = carrierBase && carrierBase->MyBaseAttributes.IsClothHang;
        return finder.IsCloth && count < SnapLimit && !hangs;
    }
    if (a.IsSeedPlant && !(finderObject && IsSeed(*finderObject))) return false;
    if (finder.IsCloth && !stacking && a.IsHand()) return false;
    const std::string& ownerName = ObjectName(*this);
    // Pots are exempt, so they go on taking things while they stand inside a closed container.
    if (ownerName != content_names::Pot && ownerName != content_names::WoodPot &&
        UnderClosedContainer(GetNode()))
        return false;
    // This applies to objects that are bases of the same stack type. An empty plate takes a plate
    // whatever its size, as this returns before the size limits; with food on it, count is 1 and
    // the plate is refused. Other objects pass on to the later tests unless a plate already lies
    // on this one, in which case they have to go onto the upper plate.
    if (a.MyStackType != BaseAttributes::StackType::None) {
        // A pile takes things only at its top: a plate goes only onto an empty plate.
        if (FirstStackType(finderObject) == a.MyStackType) return count == 0;
        for (const auto& [onBase, data] : Attachments) {
            if (onBase && FirstStackType(onBase->MavuObject.Get()) == a.MyStackType) return false;
        }
    }
    if (a.SmallOnly) {
        const CharacterRig* rig = RigAbove(finder.GetNode());
        if (rig && rig->IsFullSize()) return false;
    }
    if (a.IsHanger) return finder.IsHang;
    // Both size tests are strict, so an object exactly as wide as MaxObjectWidth is refused.
    // Characters skip the size tests but not the count.
    const bool countFits = IgnoreLimit || count < SnapLimit;
    const bool widthFits = finder.IsHuman || MaxObjectWidth > finder.ObjectWidth();
    const bool heightFits = finder.IsHuman || MaxObjectHeight > finder.ObjectHeight();
    if (a.IsEye) return finder.IsGlasses;
    return countFits && widthFits && heightFits && (!a.IsMouth || finder.IsFood);
}

// Works in two stages: first the drop point is moved onto the base's collider, then each
// coordinate is either taken from the snap node or corrected to fit. Without a collider the first
// stage is skipped and the foot's own position is used.
glm::vec3 BaseControl::FindSnapPosition(FindControl& find) {
    if (MyBaseAttributes.MyStackType == BaseAttributes::StackType::Plate &&
        FirstStackType(find.MavuObject.Get()) == BaseAttributes::StackType::Plate) {
        // A plate lands exactly on the plate below.
        const game::MavuObject* owner = MavuObject.Get();
        return owner ? owner->GetNode().WorldPosition() : GetNode().WorldPosition();
    }
    glm::vec3 p = find.BottomCenter();
    if (engine::Collider2D* collider = Collider()) {
        // `only` lives just for this block, so it is gone before GetSnapValue makes its own
        // further down. Keep the two from overlapping when moving code.
        OnlyOneLayer only(GetNode());
        auto onBase = [&](glm::vec2 q) {
            return !only.Physics().OverlapPointAll(q, only.Mask()).empty();
        };
        // Looked up from the original drop point, before landing moves away from it. It stays
        // empty for characters and for bases that are part of a character, so a prop put into a
        // hand is never shifted to someone's feet.
        const std::optional<BodyAt> body =
            !find.IsHuman && !RigAbove(GetNode()) ? BodyUnder(glm::vec2(p), find) : std::nullopt;
        glm::vec2 landing(p);
        if (!onBase(landing)) {
            // Dropped outside the base: onto the base straight below, else its nearest point.
            const auto hit =
                only.Physics().Raycast(glm::vec2(p), {0, -1}, DropRayLength, only.Mask());
            landing = hit ? hit->Point : collider->ClosestPoint(glm::vec2(p));
            // Straight down from over a character it would land behind the character, out of
            // sight: it lands in front of the character's feet when the base reaches there.
            if (hit && body && body->Feet < landing.y) {
                // With the feet at y 1.0 and a landing at y 1.4, the prop goes to y 0.85, but only
                // if the base covers that point; otherwise it keeps the landing found by the ray.
                const glm::vec2 front(landing.x, body->Feet - InFrontOfFeet);
                if (onBase(front)) landing = front;
            }
        }
        if (body && find.LandsBeside) {
            // Beside the character on the side it was let go, else the other, in front.
            const float middle = body->Box.Center().x;
            // For a body centred on x 3 with half width 0.5, a bottle let go at x 2.9 tries x 2.5
            // first and then 3.5. When the base covers neither, the landing found above stands.
            const float side = p.x < middle ? -1.0f : 1.0f;
            for (const float s : {side, -side}) {
                const glm::vec2 beside(middle + s * BesideBody * body->Box.Extents().x,
                                       body->Feet - InFrontOfFeet);
                if (onBase(beside)) {
                    landing = beside;
                    break;
                }
            }
        }
        p.x = landing.x;
        p.y = landing.y;
    }
    const bool human = find.IsHuman;
    const glm::vec3 snap = SnapNode(human).WorldPosition();
    const SnapType horizontal = human ? HumanHorizontalSnapType : PropHorizontalSnapType;
    const SnapType vertical = human ? HumanVerticalSnapType : PropVerticalSnapType;
    // Both calls get the same p, so the x correction is probed at the height of the landing point
    // and not at the corrected y.
    float x = GetSnapValue(p.x, p, snap.x, horizontal == SnapType::PointSnap, find, {1, 0});
    const float y = GetSnapValue(p.y, p, snap.y, vertical == SnapType::PointSnap, find, {0, 1});
    // Only bound-snapped props spread out. A point snap has one fixed x, and moving it would take
    // the prop off its authored point.
    if (!human && horizontal == SnapType::BoundSnap) x = BesideOthers(find, {x, y, p.z});
    return {x, y, float(GameTunables::Depth)};
}

float BaseControl::BesideOthers(FindControl& find, glm::vec3 spot) {
    if (!SpotTaken(find, glm::vec2(spot), SameSpot)) return spot.x;
    // A prop of width 1 moves in steps of 0.5 and must be 0.4 clear of the others; one of width
    // 0.2 uses the minimum step 0.25 and a clearance of 0.2.
    const float step = std::max(MinSpreadStep, 0.5f * find.ObjectWidth());
    glm::vec3 beside = spot;
    for (int k = 1; k <= MaxSpreadTries; ++k) {
        // Alternately right and left of the spot, a step further every second try; a place
        // counts when it is well clear of every other prop on the base.
        const float side = (k % 2 == 1 ? 1.0f : -1.0f) * float((k + 1) / 2);
        beside.x = spot.x + side * step;
        // Near an end of the base this pulls the place back inward, possibly towards a prop
        // already there, so the clearance is tested after it. The 0 is an unused snap value, since
        // isPoint is false.
        beside.x = GetSnapValue(beside.x, beside, 0, false, find, {1, 0});
        if (!SpotTaken(find, glm::vec2(beside), SpreadClearance * step)) return beside.x;
    }
    return spot.x;  // no room on the base: it stands where it was let go
}

// Skips the prop itself, because RecalculateSnapPos snaps it again while its record is still in
// the list. Records without a mover are skipped too: Attach never gave them an offset, so they
// would seem to stand at the base's origin.
bool BaseControl::SpotTaken(const FindControl& find, glm::vec2 spot, float distance) const {
    const glm::vec2 b(GetNode().WorldPosition());
    for (const auto& [other, data] : Attachments) {
        const FindControl* onBase = other.Get();
        if (onBase && onBase != &find && !onBase->IsHuman && data.mc &&
            glm::distance(b + data.offset, spot) < distance)
            return true;
    }
    return false;
}

// The cover's collider takes precedence over its sprite bounds. `top` is written only when the
// result is true, so callers must test the result before reading it.
bool BaseControl::CoverTop(float& top) const {
    const engine::SpriteRenderer* cover = Cover.Get();
    if (!cover) return false;
    if (engine::Collider2D* collider = engine::FirstLiveCollider(cover->GetNode())) {
        top = collider->Bounds().Max.y;
        return true;
    }
    glm::vec2 min, max;
    if (!cover->WorldBounds(min, max)) return false;
    top = max.y;
    return true;
}

float BaseControl::GetSnapValue(float objectValue, glm::vec3 objectPos, float snapValue,
                                bool isPoint, FindControl& find, glm::vec2 direction) {
    if (isPoint) return snapValue;
    engine::Collider2D* collider = Collider();
    float value = objectValue;
    if (direction == glm::vec2(1, 0)) {
        // A probe at each end of the object returns 0 when it touches the base, else the distance
        // it has to travel inward to touch it. If the right edge hangs 0.75 of travel past the
        // end, x drops by 0.75. A probe that finds nothing also gives 0 and leaves x alone.
        if (!collider) return value;
        // An object hanging over an end of the base is pushed back until its edge is on it.
        const float halfWidth = find.ObjectWidth() * 0.5f;
        const glm::vec2 probe(ProbeSize);
        OnlyOneLayer only(GetNode());
        engine::Physics2D& physics = only.Physics();
        const auto pushBack = [&](glm::vec2 at, glm::vec2 towardBase) {
            if (!physics.OverlapBoxAll(at, probe, 0, only.Mask()).empty()) return 0.0f;
            const auto hits =
                physics.BoxCastAll(at, probe, 0, towardBase, ProbeCastLength, only.Mask());
            return hits.empty() ? 0.0f : hits.front().Distance;
        };
        // Both probes start from objectPos, not from the value just corrected, so for an object
        // overhanging both ends the two shifts are combined.
        value -= pushBack({objectPos.x + halfWidth, objectPos.y}, {-1, 0});
        value += pushBack({objectPos.x - halfWidth, objectPos.y}, {1, 0});
        return value;
    }
    if (direction == glm::vec2(0, 1)) {
        const float height = find.ObjectHeight();
        if (collider) {
            // The value is the height of the foot. With the collider's bottom at 2 and
            // MaxObjectHeight 3 the ceiling is 5, so an object of height 1 dropped at 4.5 is
            // lowered to 4.
            const float top = collider->Bounds().Min.y + MaxObjectHeight;
            if (value + height > top) value = top - height;
        }
        float coverTop;
        // Runs after the ceiling and so wins over it. With a cover top at 3 and an object of
        // height 1 at 2, only 2.8 would count as its top, so it is raised to 2.2 and sticks out
        // 0.2.
        if (MyBaseAttributes.HaveCover && CoverTop(coverTop) &&
            value + height - CoverClearance < coverTop) {
            value = coverTop + CoverClearance - height;
        }
        return value;
    }
    return value;
}

// The result has the base's own z; the offset is two-dimensional, so the depth FindSnapPosition
// returned plays no part here. A chair looks for a rig first, and a sitter without one falls
// through to the ordinary foot placement.
glm::vec3 BaseControl::CalculateTargetPos(FindControl& find, const AttachData& attach) const {
    const glm::vec3 b = GetNode().WorldPosition();
    const glm::vec2 o = attach.offset;
    const game::MavuObject* finderObject = find.MavuObject.Get();
    if (MyBaseAttributes.IsChair && finderObject) {
        if (CharacterRig* rig = PreferredRig(*finderObject))
            return {b.x + o.x, b.y + o.y - rig->HipOffset(), b.z};  // the hip on the seat
    }
    const float f = find.CalculateOffset();
    if (MyBaseAttributes.IsHand() && finderObject) {
        if (const auto hand = HandOffsetOf(*finderObject))
            return {b.x + o.x + hand->x, b.y + o.y - f + hand->y, b.z};
    }
    glm::vec3 target{b.x + o.x, b.y + o.y - f, b.z};
    const bool onCharacter = RigAbove(GetNode()) != nullptr;
    if (!onCharacter && !find.IsHuman) {
        // The test takes the node as the middle of the prop: a prop of height 1 has its node held
        // at least 0.5 above the floor line. Characters, and props carried by a character, are
        // exempt.
        const float halfHeight = 0.5f * find.ObjectHeight();
        // No prop's lower edge below the floor line.
        if (target.y - halfHeight < GameTunables::FloorLine)
            target.y = halfHeight + GameTunables::FloorLine;
    }
    return target;
}

glm::vec3 BaseControl::GetTargetPos(const FindControl&, const AttachData& attach) const {
    const glm::vec3 b = GetNode().WorldPosition();
    return {b.x + attach.offset.x, b.y + attach.offset.y, b.z};
}

// The old record goes before the snap position is computed, so attaching again starts with a fresh
// offset, timer and kept place.
void BaseControl::Attach(FindControl& find) {
    // One record per object, whatever called twice.
    std::erase_if(Attachments, [&](const auto& entry) { return entry.first.Get() == &find; });
    const glm::vec3 snap = FindSnapPosition(find);
    AttachData record;
    record.mc = find.MoveControl;
    // An object without a mover still gets a record and counts against SnapLimit, but its offset
    // is not set and no target is ever sent for it.
    if (record.mc) record.offset = glm::vec2(snap - GetNode().WorldPosition());
    Attachments.emplace_back(engine::Handle<FindControl>(&find), record);
    if (MoveControl* mc = record.mc.Get())
        mc->UpdateTargetPosition(CalculateTargetPos(find, record));

    PlayPoses(find, true);
    if (MoveControl* mc = record.mc.Get(); mc && MavuObject && SuppressesLandingShake(*MavuObject))
        mc->Shaked = true;
    for (const content_names::GemKey& gem : content_names::GemKeys) {
        if (BaseKey == gem.Key) PlayEffect(gem.Sound, true, GetNode().WorldPosition());
    }
}

void BaseControl::Detach(FindControl& find) {
    const auto it = std::find_if(Attachments.begin(), Attachments.end(),
                                 [&](const auto& entry) { return entry.first.Get() == &find; });
    // Returning here keeps a second Detach from playing the stand or hand-drop pose for an object
    // that was not on the base.
    if (it == Attachments.end()) return;
    Attachments.erase(it);
    PlayPoses(find, false);
}

// A chair animates the object that arrives, on both of its rigs where it has them, whereas a hand
// animates the character the base belongs to.
void BaseControl::PlayPoses(FindControl& find, bool arriving) {
    const BaseAttributes& a = MyBaseAttributes;
    if (a.IsChair) {
        if (const game::MavuObject* sitter = find.MavuObject.Get()) {
            for (RigKind kind : {RigKind::Dwarf, RigKind::Human}) {
                if (CharacterRig* rig = ObjectRig(*sitter, kind))
                    rig->PlayAnimation(arriving ? Animations::Sit : Animations::Stand);
            }
        }
    }
    if (a.IsLeftHand) {
        if (CharacterRig* owner = RigAbove(GetNode()))
            owner->PlayAnimation(arriving ? Animations::LeftHandRaise : Animations::LeftHandDrop);
    }
    if (a.IsRightHand) {
        if (CharacterRig* owner = RigAbove(GetNode()))
            owner->PlayAnimation(arriving ? Animations::RightHandRaise : Animations::RightHandDrop);
    }
}

// On an uncovered base the offset stays as it is and only the target is worked out anew. A covered
// base snaps again from where the object is now, because its height depends on the cover.
void BaseControl::RecalculateSnapPos(FindControl& find) {
    AttachData* record = FindAttachData(find);
    if (!record) return;
    if (MyBaseAttributes.HaveCover) {
        const glm::vec3 snap = FindSnapPosition(find);
        if (record->mc) record->offset = glm::vec2(snap - GetNode().WorldPosition());
    }
    MoveControl* mc = record->mc.Get();
    if (!mc) return;
    const glm::vec3 target = CalculateTargetPos(find, *record);
    mc->UpdateTargetPosition(target);
    if (MavuObject) ResetFloatArrivePos(*MavuObject, *mc, target);
}

void BaseControl::KeepPlace(FindControl& find, const glm::vec3& place) {
    AttachData* record = FindAttachData(find);
    if (!record || !record->mc) return;
    record->KeptPlace = place;
    CorrectToKeptPlace(find, *record);
    if (MoveControl* mc = record->mc.Get())
        mc->UpdateTargetPosition(CalculateTargetPos(find, *record));
}

// The target moves one to one with the offset wherever the floor rule doesn't hold it, so adding
// the difference puts the target on the kept place: if that is y 1.0 and the target comes out at
// 1.3, the offset drops by 0.3.
void BaseControl::CorrectToKeptPlace(FindControl& find, AttachData& record) const {
    if (!record.KeptPlace) return;
    const game::MavuObject* carrier = MavuObject.Get();
    const SelectionControl* carried =
        carrier ? carrier->GetMavuFunction<SelectionControl>() : nullptr;
    // Once the carrier is selected the kept place is dropped for good. It is a world position, so
    // holding on to it would leave the object behind while its carrier is moved away.
    if (carried && carried->Selected) {
        record.KeptPlace.reset();
        return;
    }
    record.offset += glm::vec2(*record.KeptPlace - CalculateTargetPos(find, record));
}

void BaseControl::Update() {
    // Records of objects that are gone say nothing any more.
    std::erase_if(Attachments, [](const auto& entry) { return !entry.first; });
    // A clothes hanger stops here, so its garments get the target set in Attach but no further
    // ones from this loop.
    if (UpdateMovement(*this) || MyBaseAttributes.IsClothHang) return;
    const bool turnsRiders = MavuObject && HasRotateTable(*MavuObject);
    const float dt = GetWorld().Time().DeltaTime;
    for (size_t i = 0; i < Attachments.size(); ++i) {
        FindControl* find = Attachments[i].first.Get();
        AttachData& data = Attachments[i].second;
        MoveControl* mc = data.mc.Get();
        if (!find || !mc) continue;
        // Until Timer has added up to 1 the mover is given its target through UpdateTargetPosition
        // each frame, and a kept place is re-applied first so that a carrier still settling
        // doesn't shift it. After that TargetPosition is written directly.
        if (data.Timer < 1) {
            CorrectToKeptPlace(*find, data);
            mc->UpdateTargetPosition(CalculateTargetPos(*find, data));
            data.Timer += dt;
        } else if (!turnsRiders) {
            // By now the rider is parented to the base and rides along; the target keeps up.
            mc->TargetPosition = CalculateTargetPos(*find, data);
        }
    }
}

void BaseControl::OnDestroy() {
    // The carrier goes: whatever sits on it or travels to it is free, without poses.
    for (auto& [finder, data] : Attachments) {
        FindControl* find = finder.Get();
        // A finder may already name another base while its old record is still listed here. Only
        // those that still point at this base are released, or an object that has moved on would
        // lose its new place.
        if (find && find->CurrentAttachment.Get() == this) {
            find->CurrentAttachment.Reset();
            find->Arrived = false;
        }
    }
    Attachments.clear();
}

namespace {
// The lambda runs during static initialisation and the bool exists only to trigger it. The strings
// are the names under which the fields are registered, so renaming a C++ member must leave its
// string unchanged.
const bool registered = [] {
    using S = BaseAttributes::StackType;
    engine::RegisterEnum<S>(
        "BaseAttributes.StackType",
        {{"None", S::None}, {"Plate", S::Plate}, {"Book", S::Book}, {"Coin", S::Coin}});
    engine::RegisterEnum<BaseControl::SnapType>("BaseControl.SnapType",
                                                {{"BoundSnap", BaseControl::SnapType::BoundSnap},
                                                 {"PointSnap", BaseControl::SnapType::PointSnap}});
    engine::RegisterRecord<BaseAttributes>("BaseAttributes", [](auto& type) {
        using A = BaseAttributes;
        // Parameters has no entry because Awake derives it from the flags; a new authored flag
        // needs its own line here.
        type.Field("InheirtLayer", &A::InheirtLayer)
            .Field("BookStand", &A::BookStand)
            .Field("BrushStand", &A::BrushStand)
            .Field("HaveCover", &A::HaveCover)
            .Field("IsChair", &A::IsChair)
            .Field("IsLeftHand", &A::IsLeftHand)
            .Field("IsRightHand", &A::IsRightHand)
            .Field("IsMouth", &A::IsMouth)
            .Field("IsEye", &A::IsEye)
            .Field("IsHanger", &A::IsHanger)
            .Field("IsBody", &A::IsBody)
            .Field("IsCloth", &A::IsCloth)
            .Field("IsClothHang", &A::IsClothHang)
            .Field("PlantOnly", &A::PlantOnly)
            .Field("IsArrow", &A::IsArrow)
            .Field("IsSeedPlant", &A::IsSeedPlant)
            .Field("IsWineShelf", &A::IsWineShelf)
            .Field("SmallOnly", &A::SmallOnly)
            .Field("MyStackType", &A::MyStackType);
    });
    return engine::RegisterComponent<BaseControl>("BaseControl", [](auto& type) {
        using B = BaseControl;
        // Only authored fields are listed. LayerCache and Attachments are run-time state and are
        // not registered.
        type.Field("MyBaseAttributes", &B::MyBaseAttributes)
            .Field("BaseKey", &B::BaseKey)
            .Field("SnapWithHuman", &B::SnapWithHuman)
            .Field("SnapWithProp", &B::SnapWithProp)
            .Field("HumanHorizontalSnapType", &B::HumanHorizontalSnapType)
            .Field("HumanVerticalSnapType", &B::HumanVerticalSnapType)
            .Field("PropHorizontalSnapType", &B::PropHorizontalSnapType)
            .Field("PropVerticalSnapType", &B::PropVerticalSnapType)
            .Field("HumanPointSnap", &B::HumanPointSnap)
            .Field("PropPointSnap", &B::PropPointSnap)
            .Field("SnapLimit", &B::SnapLimit)
            .Field("IgnoreLimit", &B::IgnoreLimit)
            .Field("MaxObjectWidth", &B::MaxObjectWidth)
            .Field("MaxObjectHeight", &B::MaxObjectHeight)
            .Field("BaseID", &B::BaseID)
            .Field("Cover", &B::Cover)
            .Field("Cover2", &B::Cover2)
            .Field("Covers", &B::Covers);
    });
}();
}  // namespace

}  // namespace game
