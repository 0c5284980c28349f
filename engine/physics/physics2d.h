#pragma once
// Colliders on nodes, and the queries the game makes against them. The collider components keep
// their PhysicsWorld colliders in step with their nodes: world transform (only colliders whose
// node moved are updated, before the next query), the node's physics layer, and enabled state.
// A collider that is being destroyed is out of queries at once.
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Collider2D;

// One collider found by a ray or a cast.
struct Collider2DHit {
    Collider2D* Collider = nullptr;
    glm::vec2 Point{0.0f};
    glm::vec2 Normal{0.0f};
    float Distance = 0;
    float Fraction = 0;
};

class Physics2D : public WorldService {
public:
    explicit Physics2D(World&);

    // The game's physics layers by name: "Default" 0, "Selection" 1, "Base" 2, "OnlyOne" 3
    // (kept empty, for queries against one collider).
    PhysicsLayers Layers;
    // All layers.
    static constexpr uint32_t AllLayers = ~0u;

    // Every collider containing the point, in creation order.
    std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, uint32_t mask = AllLayers);
    Collider2D* OverlapPoint(glm::vec2 point, uint32_t mask = AllLayers);
    std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius,
                                              uint32_t mask = AllLayers);
    std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle,
                                           uint32_t mask = AllLayers);
    // Every collider along the ray, nearest first; a zero direction gives every collider that
    // contains the origin.
    std::vector<Collider2DHit> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                          uint32_t mask = AllLayers);
    std::optional<Collider2DHit> Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                         uint32_t mask = AllLayers);
    std::vector<Collider2DHit> BoxCastAll(glm::vec2 center, glm::vec2 size, float angle,
                                          glm::vec2 direction, float distance,
                                          uint32_t mask = AllLayers);

    // Brings every moved collider up to date (queries do this themselves).
    void Sync();
    PhysicsWorld& Colliders() { return world_; }

private:
    friend class Collider2D;
    Collider2D* Live(ColliderId id) const;
    std::vector<Collider2DHit> Hits(const std::vector<PhysicsHit>& hits) const;

    PhysicsWorld world_;
    std::vector<Handle<Collider2D>> moved_;
};

class Collider2D : public Component {
public:
    // Shape offset from the node, in its local units.
    glm::vec2 Offset{0.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;
    void OnLayerChanged() override;

    // Call after changing the shape's fields at run time.
    void RefreshShape();
    // World bounds of the shape.
    Bounds2D Bounds();
    // The point of the shape nearest `point` (the point itself when inside).
    glm::vec2 ClosestPoint(glm::vec2 point);
    // True when the shape contains the world point.
    bool OverlapPoint(glm::vec2 point);

protected:
    virtual ColliderShape MakeShape() const = 0;

private:
    friend class Physics2D;
    Physics2D& Physics() const;
    std::optional<ColliderId> id_;
    bool moved_ = false;
};

// The first collider on `node` that is not being destroyed (a replaced outline goes at the end of
// the frame, its successor is already there), or null.
Collider2D* FirstLiveCollider(const Node& node);

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 Size{1.0f};

protected:
    ColliderShape MakeShape() const override { return BoxShape{Size, Offset}; }
};

class CircleCollider2D : public Collider2D {
public:
    float Radius = 0.5f;

protected:
    ColliderShape MakeShape() const override { return CircleShape{Radius, Offset}; }
};

// Any simple outline, concave included; several paths (a path inside another cuts a hole).
class PolygonCollider2D : public Collider2D {
public:
    std::vector<std::vector<glm::vec2>> Paths;

protected:
    ColliderShape MakeShape() const override { return PolygonShape{Paths, Offset}; }
};

}  // namespace engine
