#pragma once
// The colliders of a room and the queries the game makes against them. Knows nothing of nodes:
// whoever owns a collider creates it here, keeps its transform, layer and enabled flag up to date
// and maps hits back through the user data.
//
// Colliders live in a Box2D dynamic tree (one proxy each, with a fattened box, so small moves
// cost nothing); every query takes the tree's candidates, drops those on layers outside its mask,
// and runs an exact test on the collider's world shape (see world_shape.h).
//
// Hit order, which the game relies on when it ranks what a query returns:
// - overlaps and point queries: in collider creation order;
// - rays and box casts: nearest first; hits at the same distance in collider creation order.
// Creation order is a sequence number taken when the collider is created; changing a collider's
// shape, transform, layer or enabled flag keeps it.
//
// Distances are in world units along a unit direction (the direction passed in is normalised);
// Fraction is the distance divided by the query's distance. A ray or box cast with a zero
// direction or a zero distance asks for what already overlaps its start: every such collider
// comes back at distance 0.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/bounds2d.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/transform2d.h"

class b2DynamicTree;

namespace engine {

// Names one collider of one world. Ids of destroyed colliders are never handed out again.
struct ColliderId {
    uint32_t Index = 0;       // slot in the world
    uint32_t Generation = 0;  // 0 = no collider
    bool operator==(const ColliderId&) const = default;
};

// Everything a new collider starts with.
struct ColliderDef {
    ColliderShape Shape = BoxShape{};
    Transform2D Transform;
    int Layer = 0;  // 0..31
    bool Enabled = true;
    void* UserData = nullptr;  // the owner's, handed back untouched
    std::string Name;          // names the collider in log messages only
};

// One collider found by a ray or a box cast.
struct PhysicsHit {
    ColliderId Collider;
    glm::vec2 Point{0.0f};   // where it was met; the start when it already overlapped the start
    glm::vec2 Normal{0.0f};  // the surface normal there, facing the ray; for a start inside, the
                             // reversed direction (zero when the direction is zero)
    float Distance = 0.0f;
    float Fraction = 0.0f;
};

class PhysicsWorld {
public:
    // Distances beyond this are cut to it (the game casts up to 9999).
    static constexpr float kMaxQueryDistance = 1.0e6f;

    PhysicsWorld();
    ~PhysicsWorld();
    // A world moved from may only be destroyed or assigned to.
    PhysicsWorld(PhysicsWorld&&) noexcept;
    PhysicsWorld& operator=(PhysicsWorld&&) noexcept;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- Colliders. Calls naming a collider that does not exist (destroyed, or never made) are
    // logged and do nothing; getters then return the defaults stated.

    // Adds a collider. A broken shape is repaired and a bad layer or transform replaced (layer 0,
    // the identity), each logged with the collider's name.
    ColliderId CreateCollider(const ColliderDef& def);
    // Removes the collider at once: no later query sees it.
    void DestroyCollider(ColliderId id);
    // True while the collider exists.
    bool Exists(ColliderId id) const;
    // How many colliders exist, enabled or not.
    int ColliderCount() const;

    // Moves the collider; only its tree proxy moves. A transform that is not finite is logged
    // and ignored.
    void SetTransform(ColliderId id, const Transform2D& transform);
    // Replaces the shape (repaired like CreateCollider's), keeping creation order and layer.
    void SetShape(ColliderId id, ColliderShape shape);
    // Puts the collider on layer 0..31: a field that queries read, so the tree is not touched.
    void SetLayer(ColliderId id, int layer);
    // A disabled collider is out of every query (its proxy leaves the tree) but keeps its state.
    void SetEnabled(ColliderId id, bool enabled);
    // Replaces the owner's pointer.
    void SetUserData(ColliderId id, void* userData);

    const Transform2D& GetTransform(ColliderId id) const;  // identity when missing
    const ColliderShape& GetShape(ColliderId id) const;    // a unit box when missing
    int GetLayer(ColliderId id) const;                     // -1 when missing
    bool IsEnabled(ColliderId id) const;                   // false when missing
    void* GetUserData(ColliderId id) const;                // null when missing
    // The collider's tree proxy; -1 while disabled or missing. Tests use it.
    int32_t GetProxyId(ColliderId id) const;

    // --- Queries. Each looks only at enabled colliders on a layer in `layerMask`.

    // The first collider (in creation order) containing `point`.
    std::optional<ColliderId> OverlapPoint(glm::vec2 point, uint32_t layerMask = kAllLayers) const;
    // Every collider containing `point`, in creation order.
    std::vector<ColliderId> OverlapPointAll(glm::vec2 point, uint32_t layerMask = kAllLayers) const;

    // The first collider (in creation order) sharing a point with the disc.
    std::optional<ColliderId> OverlapCircle(glm::vec2 center, float radius,
                                            uint32_t layerMask = kAllLayers) const;
    // Every collider sharing a point with the disc, in creation order.
    std::vector<ColliderId> OverlapCircleAll(glm::vec2 center, float radius,
                                             uint32_t layerMask = kAllLayers) const;

    // The first collider (in creation order) sharing a point with the box, turned
    // counter-clockwise by angleDegrees about its centre.
    std::optional<ColliderId> OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                         uint32_t layerMask = kAllLayers) const;
    // Every collider sharing a point with the box, in creation order.
    std::vector<ColliderId> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                          uint32_t layerMask = kAllLayers) const;

    // The nearest hit of the ray from `origin` along `direction`, up to `distance`.
    std::optional<PhysicsHit> Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                      uint32_t layerMask = kAllLayers) const;
    // One hit per collider the ray meets, nearest first. With a zero direction: every collider
    // containing `origin`.
    std::vector<PhysicsHit> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                       uint32_t layerMask = kAllLayers) const;

    // The nearest hit of the box swept from `center` along `direction`, up to `distance`.
    std::optional<PhysicsHit> BoxCast(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                      glm::vec2 direction, float distance,
                                      uint32_t layerMask = kAllLayers) const;
    // One hit per collider the swept box meets, nearest first; colliders it overlaps at the start
    // come first, at distance 0, with the box centre as point.
    std::vector<PhysicsHit> BoxCastAll(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                       glm::vec2 direction, float distance,
                                       uint32_t layerMask = kAllLayers) const;

    // --- One collider, whatever its layer and enabled flag.

    // The point of the collider's shape nearest `point`; `point` itself when inside (or when the
    // collider is missing).
    glm::vec2 ClosestPoint(ColliderId id, glm::vec2 point) const;
    // The collider's world box; an empty box at the origin when missing.
    Bounds2D GetBounds(ColliderId id) const;
    // True when both colliders exist, are enabled and their shapes share a point.
    bool IsTouching(ColliderId a, ColliderId b) const;
    // The gap between the two shapes (0 when they overlap); none when either is missing or
    // flattened to nothing.
    std::optional<float> Distance(ColliderId a, ColliderId b) const;

    // Checks the tree and this world's own bookkeeping. Returns "" when all holds, otherwise
    // what is wrong. For tests.
    std::string Validate() const;

private:
    struct Collider;

    const Collider* Find(ColliderId id) const;  // null when missing
    // As Find, and logs `operation` on a missing collider.
    const Collider* FindOrLog(ColliderId id, const char* operation) const;
    Collider* FindOrLog(ColliderId id, const char* operation);
    // Maps the shape again after a change and moves the proxy with it.
    void Rebuild(Collider& collider);
    // Calls visit(collider, id) for each enabled collider on a layer in the mask whose bounds
    // overlap `box`, in no useful order.
    template <class Visit>
    void QueryBounds(const Bounds2D& box, uint32_t layerMask, Visit&& visit) const;
    // The colliders among QueryBounds' that pass `test`, in creation order.
    template <class Test>
    std::vector<ColliderId> OverlapAll(const Bounds2D& box, uint32_t layerMask, Test&& test) const;
    // The first of them in creation order.
    template <class Test>
    std::optional<ColliderId> OverlapFirst(const Bounds2D& box, uint32_t layerMask,
                                           Test&& test) const;
    // Calls visit(collider, id, hit) for each collider the ray meets before the distance that
    // visit last returned (initially `distance`).
    template <class Visit>
    void TraceRay(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask,
                  Visit&& visit) const;

    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Collider> colliders_;  // by slot; dead slots wait in freeSlots_
    std::vector<uint32_t> freeSlots_;
    uint64_t nextSequence_ = 0;
    int colliderCount_ = 0;
};

}  // namespace engine
