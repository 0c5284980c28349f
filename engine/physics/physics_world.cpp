/*
 * Stores colliders in reusable slots and answers overlap, ray and box cast queries against them.
 * Enabled colliders also have a proxy in a Box2D dynamic tree, which narrows a query down to
 * candidates by bounding box; the exact test is then made on each candidate's WorldShape. Changes
 * to shape or transform must go through Rebuild so that the world shape and the proxy stay in
 * step. The tree visits proxies in no useful order, so results are ordered afterwards by distance,
 * creation order or both. Validate checks that slots, counts and tree agree.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_dynamic_tree.h>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/world_shape.h"

namespace engine {

// One slot of colliders_. World is derived from Shape and Transform and has to be rebuilt whenever
// either changes. A destroyed slot stays in the array with Alive false until CreateCollider takes
// it again.
struct PhysicsWorld::Collider {
    WorldShape World;  // Shape mapped by Transform
    ColliderShape Shape;
    Transform2D Transform;
    std::string Name;
    void* UserData = nullptr;
    uint64_t Sequence = 0;        // creation order
    int32_t Proxy = b2_nullNode;  // in the tree while alive and enabled, else -1
    uint32_t Generation = 0;      // of the id that names this slot now; bumped on destroy
    uint8_t Layer = 0;            // 0..31
    bool Enabled = false;
    bool Alive = false;
};

namespace {

// A found collider with what it sorts by.
struct Ranked {
    PhysicsHit Hit;
    uint64_t Sequence = 0;
};

bool IsFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2AABB ToBox2D(const Bounds2D& bounds) {
    b2AABB box;
    box.lowerBound.Set(bounds.Min.x, bounds.Min.y);
    box.upperBound.Set(bounds.Max.x, bounds.Max.y);
    return box;
}

// Reverses SlotAsUserData. The tree holds slot numbers instead of pointers because a slot number
// still holds when colliders_ grows. Slot 0 is stored as a null pointer, which is a valid value
// here.
uint32_t SlotOf(const b2DynamicTree& tree, int32 proxy) {
    return uint32_t(reinterpret_cast<uintptr_t>(tree.GetUserData(proxy)));
}

void* SlotAsUserData(uint32_t slot) {
    return reinterpret_cast<void*>(uintptr_t(slot));
}

// The layer must be below 32 for the shift to be defined; the setters keep it so. Mask 5 takes in
// layers 0 and 2.
bool InLayers(uint8_t layer, uint32_t mask) {
    return (mask >> layer) & 1u;
}

// A query's distance made usable: not negative, not beyond the longest we trace.
float UsableDistance(float distance) {
    // An infinite distance becomes kMaxQueryDistance and -3 becomes 0. NaN would pass through
    // clamp, so callers reject it first.
    return std::clamp(distance, 0.0f, PhysicsWorld::kMaxQueryDistance);
}

// Nearest first, then creation order; fills in the fractions.
std::vector<PhysicsHit> NearestFirst(std::vector<Ranked>& found, float distance) {
    std::sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) {
        // Equal distances are common, since each collider around the start is hit at 0. The
        // creation order makes the result the same however the tree is arranged.
        if (a.Hit.Distance != b.Hit.Distance) return a.Hit.Distance < b.Hit.Distance;
        return a.Sequence < b.Sequence;
    });
    std::vector<PhysicsHit> hits;
    hits.reserve(found.size());
    for (Ranked& r : found) {
        // A hit at 2.5 on a query of length 10 gets 0.25. A query of length 0 gets 0, which avoids
        // dividing by zero.
        r.Hit.Fraction = distance > 0.0f ? r.Hit.Distance / distance : 0.0f;
        hits.push_back(r.Hit);
    }
    return hits;
}

// Sorts the whole list, because a ray may have recorded farther hits before it met the nearest
// one.
std::optional<PhysicsHit> Nearest(std::vector<Ranked>& found, float distance) {
    std::vector<PhysicsHit> hits = NearestFirst(found, distance);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// The normal a hit at the very start of a ray or cast reports.
glm::vec2 StartNormal(glm::vec2 direction) {
    // Points back against the direction, as if the query had run head-on into a surface. A zero
    // direction gives a zero normal, not a division by zero.
    float length = glm::length(direction);
    return length > 0.0f ? -direction / length : glm::vec2(0.0f);
}

// Names a collider in messages.
std::string Who(const std::string& name) {
    return name.empty() ? std::string("an unnamed collider") : fmt::format("collider \"{}\"", name);
}

// Directions shorter than this count as no direction at all.
constexpr float kMinDirectionLength = 1e-6f;

}  // namespace

PhysicsWorld::PhysicsWorld() : tree_(std::make_unique<b2DynamicTree>()) {}
// Defaulted here, where Collider and b2DynamicTree are complete types, since destroying the
// members needs their full definitions.
PhysicsWorld::~PhysicsWorld() = default;
// The tree is handed over with the slots that its proxies refer to. The source is left with a null
// tree_, so it must be assigned again before it is used.
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

// --- Colliders

const PhysicsWorld::Collider* PhysicsWorld::Find(ColliderId id) const {
    if (id.Index >= colliders_.size()) return nullptr;
    const Collider& c = colliders_[id.Index];
    // The generation tells a slot's present owner from earlier ones: after slot 3 is destroyed and
    // reused, an old id 3:1 no longer matches generation 2.
    return c.Alive && c.Generation == id.Generation ? &c : nullptr;
}

const PhysicsWorld::Collider* PhysicsWorld::FindOrLog(ColliderId id, const char* operation) const {
    const Collider* c = Find(id);
    if (!c) {
        Log::Warning("physics: {} of collider {}:{}, which does not exist", operation, id.Index,
                     id.Generation);
    }
    return c;
}

PhysicsWorld::Collider* PhysicsWorld::FindOrLog(ColliderId id, const char* operation) {
    // Casting away const is sound because this overload is called on a non-const world.
    return const_cast<Collider*>(std::as_const(*this).FindOrLog(id, operation));
}

// Bad input is repaired or replaced and logged, so a valid id always comes back. The collider is
// first set up as disabled and then switched on through SetEnabled, which keeps the creation of
// proxies in one place.
ColliderId PhysicsWorld::CreateCollider(const ColliderDef& def) {
    uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = uint32_t(colliders_.size());
        colliders_.emplace_back();
        // Ids start at generation 1, because 0 is kept for an id that names nothing. A reused slot
        // already has the generation that DestroyCollider gave it.
        colliders_.back().Generation = 1;
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Collider& c = colliders_[slot];
    c.Name = def.Name;
    c.Shape = def.Shape;
    // RepairShape corrects the stored copy in place and returns what it did, or an empty string
    // when nothing needed changing.
    if (std::string repaired = RepairShape(c.Shape); !repaired.empty()) {
        Log::Warning("{}: {}", Who(c.Name), repaired);
    }
    c.Transform = def.Transform;
    if (!c.Transform.IsFinite()) {
        Log::Warning("{}: transform is not finite, the identity used", Who(c.Name));
        c.Transform = Transform2D{};
    }
    c.Layer = 0;
    // Checked on the int before narrowing: 256 cast to uint8_t would pass as layer 0 without a
    // message.
    if (def.Layer < 0 || def.Layer >= kPhysicsLayerCount) {
        Log::Warning("{}: layer {} is outside 0..{}, layer 0 used", Who(c.Name), def.Layer,
                     kPhysicsLayerCount - 1);
    } else {
        c.Layer = uint8_t(def.Layer);
    }
    c.UserData = def.UserData;
    // Taken from a counter that destruction does not wind back, so a reused slot still sorts as
    // the newest collider.
    c.Sequence = nextSequence_++;
    // Has to be set before SetEnabled, which finds the collider by id and ignores slots that are
    // not alive.
    c.Alive = true;
    // SetEnabled acts only on a change, so this must be false for an enabled definition to get its
    // proxy.
    c.Enabled = false;
    c.Proxy = b2_nullNode;
    // Must come before SetEnabled, which takes the proxy's box from the world bounds.
    c.World.Rebuild(c.Shape, c.Transform);
    ++colliderCount_;
    ColliderId id{slot, c.Generation};
    SetEnabled(id, def.Enabled);
    return id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    Collider* c = FindOrLog(id, "destroy");
    if (!c) return;
    // The proxy goes first: the reset below forgets its number, and the tree would keep a leaf
    // pointing at a dead slot.
    if (c->Proxy != b2_nullNode) tree_->DestroyProxy(c->Proxy);
    // Saved across the reset and raised by one, which makes every outstanding id for this slot
    // stale. If the counter wraps around to 0, 1 is used instead.
    uint32_t generation = c->Generation + 1;
    *c = Collider{};
    c->Generation = generation == 0 ? 1 : generation;
    freeSlots_.push_back(id.Index);
    --colliderCount_;
}

bool PhysicsWorld::Exists(ColliderId id) const {
    return Find(id) != nullptr;
}

int PhysicsWorld::ColliderCount() const {
    return colliderCount_;
}

// Recomputes the world shape after a change of shape or transform and moves the proxy to match. A
// disabled collider has no proxy; it gets one from the current bounds when it is enabled.
void PhysicsWorld::Rebuild(Collider& c) {
    // Read before the rebuild overwrites it. A center going from (2, 0) to (5, 0) gives a
    // displacement of (3, 0), which Box2D uses to stretch the proxy's box in the direction of
    // motion.
    glm::vec2 oldCenter = c.World.Bounds().Center();
    c.World.Rebuild(c.Shape, c.Transform);
    if (c.Proxy == b2_nullNode) return;
    glm::vec2 moved = c.World.Bounds().Center() - oldCenter;
    tree_->MoveProxy(c.Proxy, ToBox2D(c.World.Bounds()), b2Vec2(moved.x, moved.y));
}

void PhysicsWorld::SetTransform(ColliderId id, const Transform2D& transform) {
    Collider* c = FindOrLog(id, "set transform");
    if (!c) return;
    // Keeps the last good transform, unlike CreateCollider, which has none to fall back on and
    // uses the identity.
    if (!transform.IsFinite()) {
        Log::Warning("{}: transform is not finite, ignored", Who(c->Name));
        return;
    }
    c->Transform = transform;
    Rebuild(*c);
}

void PhysicsWorld::SetShape(ColliderId id, ColliderShape shape) {
    Collider* c = FindOrLog(id, "set shape");
    if (!c) return;
    // Repairs the by-value parameter before it replaces the stored shape, so the caller's own
    // shape is untouched.
    if (std::string repaired = RepairShape(shape); !repaired.empty()) {
        Log::Warning("{}: {}", Who(c->Name), repaired);
    }
    c->Shape = std::move(shape);
    Rebuild(*c);
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    Collider* c = FindOrLog(id, "set layer");
    if (!c) return;
    if (layer < 0 || layer >= kPhysicsLayerCount) {
        Log::Warning("{}: layer {} is outside 0..{}, ignored", Who(c->Name), layer,
                     kPhysicsLayerCount - 1);
        return;
    }
    // The tree knows nothing of layers; they are tested for each candidate during a query, so no
    // proxy has to be updated.
    c->Layer = uint8_t(layer);
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    Collider* c = FindOrLog(id, "enable");
    // Returning when nothing changes keeps it to one proxy per collider. Enabling twice would
    // otherwise overwrite Proxy and leave the first one in the tree for good.
    if (!c || c->Enabled == enabled) return;
    c->Enabled = enabled;
    if (enabled) {
        c->Proxy = tree_->CreateProxy(ToBox2D(c->World.Bounds()), SlotAsUserData(id.Index));
    } else {
        tree_->DestroyProxy(c->Proxy);
        // The tree may give the freed number to another collider, so it must not be kept.
        c->Proxy = b2_nullNode;
    }
}

void PhysicsWorld::SetUserData(ColliderId id, void* userData) {
    if (Collider* c = FindOrLog(id, "set user data")) c->UserData = userData;
}

const Transform2D& PhysicsWorld::GetTransform(ColliderId id) const {
    // Static so that the returned reference stays valid after the call. For an existing collider
    // the reference points into its slot, so copy the value before creating or destroying
    // colliders.
    static const Transform2D identity;
    const Collider* c = FindOrLog(id, "get transform");
    return c ? c->Transform : identity;
}

const ColliderShape& PhysicsWorld::GetShape(ColliderId id) const {
    // Stands in for the shape of a collider that does not exist, static for the same reason as in
    // GetTransform.
    static const ColliderShape unitBox = BoxShape{};
    const Collider* c = FindOrLog(id, "get shape");
    return c ? c->Shape : unitBox;
}

int PhysicsWorld::GetLayer(ColliderId id) const {
    const Collider* c = FindOrLog(id, "get layer");
    return c ? c->Layer : -1;
}

bool PhysicsWorld::IsEnabled(ColliderId id) const {
    const Collider* c = FindOrLog(id, "get enabled");
    return c && c->Enabled;
}

void* PhysicsWorld::GetUserData(ColliderId id) const {
    const Collider* c = FindOrLog(id, "get user data");
    // Null means either that no user data was set or that the id is stale; only the stale id is
    // logged.
    return c ? c->UserData : nullptr;
}

int32_t PhysicsWorld::GetProxyId(ColliderId id) const {
    const Collider* c = FindOrLog(id, "get proxy");
    return c ? c->Proxy : b2_nullNode;
}

// --- Query machinery

template <class Visit>
void PhysicsWorld::QueryBounds(const Bounds2D& box, uint32_t layerMask, Visit&& visit) const {
    // Calls visit for each enabled collider on the masked layers whose bounds overlap the box, in
    // tree order. The callback holds references to the arguments, which is fine because the tree
    // query finishes before this method returns.
    struct Callback {
        const PhysicsWorld& world;
        const Bounds2D& box;
        uint32_t mask;
        Visit& visit;
        bool QueryCallback(int32 proxy) {
            uint32_t slot = SlotOf(*world.tree_, proxy);
            const Collider& c = world.colliders_[slot];
            // The tree's boxes are padded, so it also reports near misses. Comparing the tight
            // bounds drops those before the costlier exact test in visit.
            if (InLayers(c.Layer, mask) && c.World.Bounds().Overlaps(box)) {
                visit(c, ColliderId{slot, c.Generation});
            }
            // True tells the tree to go on; false would end the query at the first candidate.
            return true;
        }
    } callback{*this, box, layerMask, visit};
    if (layerMask != 0) tree_->Query(&callback, ToBox2D(box));
}

// Runs the exact test on each candidate and returns the matches in creation order. Sequences are
// collected next to the ids because slot numbers are reused and say nothing about age.
template <class Test>
std::vector<ColliderId> PhysicsWorld::OverlapAll(const Bounds2D& box, uint32_t layerMask,
                                                 Test&& test) const {
    std::vector<std::pair<uint64_t, ColliderId>> found;
    QueryBounds(box, layerMask, [&](const Collider& c, ColliderId id) {
        if (test(c.World)) found.emplace_back(c.Sequence, id);
    });
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ColliderId> ids;
    ids.reserve(found.size());
    for (const auto& [sequence, id] : found) ids.push_back(id);
    return ids;
}

// Finds the oldest match without building a list. It cannot stop at the first match, since the
// tree does not visit in creation order.
template <class Test>
std::optional<ColliderId> PhysicsWorld::OverlapFirst(const Bounds2D& box, uint32_t layerMask,
                                                     Test&& test) const {
    std::optional<ColliderId> first;
    uint64_t firstSequence = 0;
    QueryBounds(box, layerMask, [&](const Collider& c, ColliderId id) {
        // The cheap comparison comes first: with sequence 7 already found, 4 is tested and may
        // replace it, while 9 is skipped without an exact test.
        if ((!first || c.Sequence < firstSequence) && test(c.World)) {
            first = id;
            firstSequence = c.Sequence;
        }
    });
    return first;
}

// Walks the tree along a ray and calls visit for each exact hit. The direction must have length 1
// and the distance must be above 0. What visit returns is the distance still worth tracing: the
// full distance to collect everything, the hit's own distance to look only for something nearer.
template <class Visit>
void PhysicsWorld::TraceRay(glm::vec2 origin, glm::vec2 direction, float distance,
                            uint32_t layerMask, Visit&& visit) const {
    struct Callback {
        const PhysicsWorld& world;
        glm::vec2 origin;
        glm::vec2 direction;
        float distance;
        uint32_t mask;
        Visit& visit;
        float reach;  // kept here, not rebuilt from the tree's fraction, so that ties survive
        float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
            uint32_t slot = SlotOf(*world.tree_, proxy);
            const Collider& c = world.colliders_[slot];
            // Returning the current maximum leaves the ray as long as it was and moves on to the
            // next proxy.
            if (!InLayers(c.Layer, mask)) return input.maxFraction;
            std::optional<ShapeHit> hit = c.World.RayCast(origin, direction, reach);
            if (!hit) return input.maxFraction;
            // The reach can only shrink. With a distance of 10 and a hit at 4 it becomes 4, and
            // the tree is told 0.4, so it can skip branches beyond that point.
            reach = std::min(reach, visit(c, ColliderId{slot, c.Generation}, *hit));
            // 0 would end the whole trace, so a hit at the very start clips nothing.
            return reach > 0.0f ? std::min(reach / distance, input.maxFraction) : input.maxFraction;
        }
    } callback{*this, origin, direction, distance, layerMask, visit, distance};
    if (layerMask == 0) return;
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.y);
    // The tree traces a segment from p1 to p2 and measures in fractions of it, which is why the
    // callback divides by the distance.
    glm::vec2 end = origin + direction * distance;
    input.p2.Set(end.x, end.y);
    input.maxFraction = 1.0f;
    tree_->RayCast(&callback, input);
}

// --- Queries

std::optional<ColliderId> PhysicsWorld::OverlapPoint(glm::vec2 point, uint32_t layerMask) const {
    if (!IsFinite(point)) return std::nullopt;
    // A box of zero size is enough to find candidates; Contains then decides.
    return OverlapFirst({point, point}, layerMask,
                        [&](const WorldShape& shape) { return shape.Contains(point); });
}

std::vector<ColliderId> PhysicsWorld::OverlapPointAll(glm::vec2 point, uint32_t layerMask) const {
    if (!IsFinite(point)) return {};
    return OverlapAll({point, point}, layerMask,
                      [&](const WorldShape& shape) { return shape.Contains(point); });
}

std::optional<ColliderId> PhysicsWorld::OverlapCircle(glm::vec2 center, float radius,
                                                      uint32_t layerMask) const {
    if (!IsFinite(center) || !std::isfinite(radius)) return std::nullopt;
    // A negative radius counts as its positive size. Left negative, it would swap the corners of
    // the box below, with the minimum above the maximum.
    radius = std::abs(radius);
    return OverlapFirst(
        {center - radius, center + radius}, layerMask,
        [&](const WorldShape& shape) { return shape.OverlapsCircle(center, radius); });
}

std::vector<ColliderId> PhysicsWorld::OverlapCircleAll(glm::vec2 center, float radius,
                                                       uint32_t layerMask) const {
    if (!IsFinite(center) || !std::isfinite(radius)) return {};
    radius = std::abs(radius);
    // Radius 2 around (5, 1) searches the box from (3, -1) to (7, 3). Its corners lie outside the
    // circle, so OverlapsCircle has the last word.
    return OverlapAll({center - radius, center + radius}, layerMask, [&](const WorldShape& shape) {
        return shape.OverlapsCircle(center, radius);
    });
}

namespace {

// The query box's corners, or none (logged) when it cannot be a box.
std::optional<std::array<glm::vec2, 4>> QueryBox(glm::vec2 center, glm::vec2 size,
                                                 float angleDegrees, const char* query) {
    // Checked before anything is computed, as NaN would slip past the comparison with zero below.
    if (!IsFinite(center) || !IsFinite(size) || !std::isfinite(angleDegrees)) {
        Log::Warning("physics: {} with numbers that are not finite, nothing found", query);
        return std::nullopt;
    }
    // A negative size describes the same box mirrored, so only its magnitude matters.
    size = glm::abs(size);
    // Only an exact zero is refused; a very thin box still goes through.
    if (size.x == 0.0f || size.y == 0.0f) {
        Log::Warning("physics: {} with an empty box ({} x {}), nothing found", query, size.x,
                     size.y);
        return std::nullopt;
    }
    return BoxCorners(Transform2D::FromPositionAngleScale(center, angleDegrees), size);
}

}  // namespace

std::optional<ColliderId> PhysicsWorld::OverlapBox(glm::vec2 center, glm::vec2 size,
                                                   float angleDegrees, uint32_t layerMask) const {
    auto box = QueryBox(center, size, angleDegrees, "OverlapBox");
    if (!box) return std::nullopt;
    // The tree takes only upright boxes, so it gets the bounds around the corners. A 2 x 2 box
    // turned by 45 degrees has bounds about 2.83 wide, and OverlapsConvex rules out what touches
    // only the extra corners.
    return OverlapFirst(Bounds2D::Around(*box), layerMask,
                        [&](const WorldShape& shape) { return shape.OverlapsConvex(*box); });
}

std::vector<ColliderId> PhysicsWorld::OverlapBoxAll(glm::vec2 center, glm::vec2 size,
                                                    float angleDegrees, uint32_t layerMask) const {
    auto box = QueryBox(center, size, angleDegrees, "OverlapBoxAll");
    if (!box) return {};
    return OverlapAll(Bounds2D::Around(*box), layerMask,
                      [&](const WorldShape& shape) { return shape.OverlapsConvex(*box); });
}

std::vector<PhysicsHit> PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                 float distance, uint32_t layerMask) const {
    // Only NaN is refused for the distance, because an infinite one is cut to kMaxQueryDistance
    // below.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) {
        Log::Warning("physics: RaycastAll with numbers that are not finite, nothing found");
        return {};
    }
    distance = UsableDistance(distance);
    float length = glm::length(direction);
    std::vector<Ranked> found;
    if (length < kMinDirectionLength || distance == 0.0f) {
        // Box2D's tree cannot trace a ray without a direction: what contains the start is hit.
        glm::vec2 normal = StartNormal(direction);
        for (ColliderId id : OverlapPointAll(origin, layerMask)) {
            // Find cannot return null here, since the ids come from a query made just now on the
            // same world.
            found.push_back({PhysicsHit{id, origin, normal, 0.0f, 0.0f}, Find(id)->Sequence});
        }
        return NearestFirst(found, distance);
    }
    // The direction is divided by its length so that hit distances come out in world units,
    // whatever length the caller passed.
    TraceRay(origin, direction / length, distance, layerMask,
             [&](const Collider& c, ColliderId id, const ShapeHit& hit) {
                 found.push_back(
                     {PhysicsHit{id, hit.Point, hit.Normal, hit.Distance, 0.0f}, c.Sequence});
                 // Returning the full distance never shortens the ray, so colliders behind the
                 // first hit are found too.
                 return distance;
             });
    return NearestFirst(found, distance);
}

// Gives the nearest hit only. It follows the same steps as RaycastAll but shortens the ray at each
// hit, so distant colliders are not tested needlessly.
std::optional<PhysicsHit> PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction,
                                                float distance, uint32_t layerMask) const {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) {
        Log::Warning("physics: Raycast with numbers that are not finite, nothing found");
        return std::nullopt;
    }
    distance = UsableDistance(distance);
    float length = glm::length(direction);
    if (length < kMinDirectionLength || distance == 0.0f) {
        // OverlapPoint returns the oldest collider at the origin, the same one that RaycastAll
        // would list first.
        std::optional<ColliderId> id = OverlapPoint(origin, layerMask);
        if (!id) return std::nullopt;
        return PhysicsHit{*id, origin, StartNormal(direction), 0.0f, 0.0f};
    }
    std::vector<Ranked> found;
    TraceRay(origin, direction / length, distance, layerMask,
             [&](const Collider& c, ColliderId id, const ShapeHit& hit) {
                 found.push_back(
                     {PhysicsHit{id, hit.Point, hit.Normal, hit.Distance, 0.0f}, c.Sequence});
                 // Cuts the ray at this hit. On a ray of 10, hits at 8 and then 3 leave a reach of
                 // 3. Both stay in the list, and Nearest picks the one at 3.
                 return hit.Distance;
             });
    return Nearest(found, distance);
}

// Slides the box along the direction and returns each collider it meets, nearest first. The tree
// is searched with a box around the whole path instead of a ray, because a ray through the center
// would miss colliders touched only by the sides.
std::vector<PhysicsHit> PhysicsWorld::BoxCastAll(glm::vec2 center, glm::vec2 size,
                                                 float angleDegrees, glm::vec2 direction,
                                                 float distance, uint32_t layerMask) const {
    auto box = QueryBox(center, size, angleDegrees, "BoxCast");
    if (!box) return {};
    if (!IsFinite(direction) || std::isnan(distance)) {
        Log::Warning("physics: BoxCast with numbers that are not finite, nothing found");
        return {};
    }
    distance = UsableDistance(distance);
    float length = glm::length(direction);
    std::vector<Ranked> found;
    if (length < kMinDirectionLength || distance == 0.0f) {
        glm::vec2 normal = StartNormal(direction);
        // Without movement this is a plain overlap test. Such hits report the box's center as
        // their point and a distance of 0.
        for (ColliderId id :
             OverlapAll(Bounds2D::Around(*box), layerMask,
                        [&](const WorldShape& s) { return s.OverlapsConvex(*box); })) {
            found.push_back({PhysicsHit{id, center, normal, 0.0f, 0.0f}, Find(id)->Sequence});
        }
        return NearestFirst(found, distance);
    }
    glm::vec2 unit = direction / length;
    // The swept bounds cover the box from its start to its end position. For a slanted path they
    // take in much that the box never touches, which the exact BoxCast then leaves out.
    QueryBounds(
        Bounds2D::Around(*box).Swept(unit * distance), layerMask,
        [&](const Collider& c, ColliderId id) {
            if (std::optional<ShapeHit> hit = c.World.BoxCast(*box, unit, distance)) {
                found.push_back(
                    {PhysicsHit{id, hit->Point, hit->Normal, hit->Distance, 0.0f}, c.Sequence});
            }
        });
    return NearestFirst(found, distance);
}

std::optional<PhysicsHit> PhysicsWorld::BoxCast(glm::vec2 center, glm::vec2 size,
                                                float angleDegrees, glm::vec2 direction,
                                                float distance, uint32_t layerMask) const {
    // Does the full cast and sorts all hits, so it costs as much as BoxCastAll.
    std::vector<PhysicsHit> hits =
        BoxCastAll(center, size, angleDegrees, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// --- One collider

glm::vec2 PhysicsWorld::ClosestPoint(ColliderId id, glm::vec2 point) const {
    const Collider* c = FindOrLog(id, "closest point");
    // A stale id or a point that is not finite gives the point back unchanged. The tree is not
    // involved, so this works for disabled colliders too.
    if (!c || !IsFinite(point)) return point;
    return c->World.ClosestPoint(point);
}

Bounds2D PhysicsWorld::GetBounds(ColliderId id) const {
    const Collider* c = FindOrLog(id, "bounds");
    return c ? c->World.Bounds() : Bounds2D{};
}

bool PhysicsWorld::IsTouching(ColliderId a, ColliderId b) const {
    // Both ids are looked up before either is tested, so two stale ids are both logged.
    const Collider* ca = FindOrLog(a, "touch test");
    const Collider* cb = FindOrLog(b, "touch test");
    // A disabled collider touches nothing, in line with the queries, which do not find it either.
    return ca && cb && ca->Enabled && cb->Enabled && ca->World.Overlaps(cb->World);
}

std::optional<float> PhysicsWorld::Distance(ColliderId a, ColliderId b) const {
    const Collider* ca = FindOrLog(a, "distance");
    const Collider* cb = FindOrLog(b, "distance");
    if (!ca || !cb) return std::nullopt;
    float gap = ca->World.DistanceTo(cb->World);
    // A gap that is not finite is no usable distance, so it is reported as no value. Unlike
    // IsTouching, this measures disabled colliders as well.
    if (!std::isfinite(gap)) return std::nullopt;
    return gap;
}

// --- Checks

std::string PhysicsWorld::Validate() const {
    // Checks the rules the other methods rely on and describes the first one found broken; an
    // empty string means that all hold. It rebuilds every live shape and searches the free list
    // for each dead slot, so it is a costly check.
    int alive = 0;
    int enabled = 0;
    std::set<uint64_t> sequences;
    std::set<int32_t> proxies;
    for (uint32_t slot = 0; slot < colliders_.size(); ++slot) {
        const Collider& c = colliders_[slot];
        std::string who = fmt::format("slot {} ({})", slot, Who(c.Name));
        if (c.Generation == 0) return who + ": generation 0 would make its id look empty";
        if (!c.Alive) {
            if (c.Proxy != b2_nullNode) return who + ": destroyed but still in the tree";
            // Zero entries would lose the slot for good, and two would hand it to two colliders.
            if (std::count(freeSlots_.begin(), freeSlots_.end(), slot) != 1) {
                return who + ": destroyed but not free exactly once";
            }
            continue;
        }
        ++alive;
        if (c.Layer >= kPhysicsLayerCount) return who + ": layer out of range";
        // insert reports false for a value already in the set, so this catches duplicates as well
        // as numbers not handed out yet.
        if (c.Sequence >= nextSequence_ || !sequences.insert(c.Sequence).second) {
            return who + ": creation order not unique";
        }
        if (c.Enabled != (c.Proxy != b2_nullNode)) return who + ": enabled flag and proxy disagree";
        // Rebuilds from the stored shape and transform and compares exactly, since the same input
        // gives the same floats. A difference means that something changed without a call to
        // Rebuild.
        WorldShape fresh;
        fresh.Rebuild(c.Shape, c.Transform);
        const Bounds2D& b = c.World.Bounds();
        if (fresh.Bounds().Min != b.Min || fresh.Bounds().Max != b.Max ||
            fresh.Type() != c.World.Type()) {
            return who + ": world shape is stale";
        }
        // What follows concerns the proxy, which a disabled collider does not have.
        if (!c.Enabled) continue;
        ++enabled;
        if (!proxies.insert(c.Proxy).second) return who + ": shares its proxy";
        if (SlotOf(*tree_, c.Proxy) != slot) return who + ": proxy points at another slot";
        const b2AABB& fat = tree_->GetFatAABB(c.Proxy);
        Bounds2D fatBounds{{fat.lowerBound.x, fat.lowerBound.y},
                           {fat.upperBound.x, fat.upperBound.y}};
        // If the tight bounds stuck out of the padded box, the tree could pass over the collider
        // in a query that ought to find it.
        if (!fatBounds.Contains(b)) return who + ": shape outside its proxy's box";
    }
    if (alive != colliderCount_) return "collider count is off";
    // Box2D checks its tree with assertions (live in the Debian build); an empty tree trips them
    // without being wrong.
    if (enabled > 0) tree_->Validate();
    // Every leaf of the tree belongs to an enabled collider.
    struct CountLeaves {
        int leaves = 0;
        bool QueryCallback(int32) {
            ++leaves;
            return true;
        }
    } counter;
    b2AABB everything;
    // Spans the whole float range so that the query reaches every leaf.
    everything.lowerBound.Set(-FLT_MAX, -FLT_MAX);
    everything.upperBound.Set(FLT_MAX, FLT_MAX);
    tree_->Query(&counter, everything);
    // The loop above went from colliders to proxies; this catches the reverse, a leaf left behind
    // with no enabled collider.
    if (counter.leaves != enabled) {
        return fmt::format("the tree holds {} proxies for {} enabled colliders", counter.leaves,
                           enabled);
    }
    return {};
}

}  // namespace engine
