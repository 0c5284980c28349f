/*
 * Ties collider components to entries in a PhysicsWorld and turns the ids its queries return back
 * into components. Awake creates the entry with the component as user data, the enable, layer and
 * shape calls edit it through id_, and OnDestroy removes it. Moves are only queued in moved_; Sync
 * applies them, so a query has to run it before asking the world. Results then pass through Live,
 * which drops colliders that are being destroyed or whose node is.
 */
#include "engine/physics/physics2d.h"
#include "engine/content/registry.h"

#include "engine/core/node.h"

namespace engine {

Physics2D::Physics2D(World&) {
    // A name's position in the array becomes its layer index, so "Base", third in the list, lands
    // on layer 2.
    for (int i = 0; i < int(std::size(kGameLayerNames)); ++i) Layers.Define(i, kGameLayerNames[i]);
}

Collider2D* FirstLiveCollider(const Node& node) {
    std::vector<Collider2D*> colliders;
    node.GetComponents(colliders);
    for (Collider2D* c : colliders) {
        if (!c->IsDestroying()) return c;
    }
    return nullptr;
}

// Awake stores a Collider2D pointer as user data, so the cast from void* must go back to that same
// type. Ids the world no longer knows give null.
Collider2D* Physics2D::Live(ColliderId id) const {
    auto* collider = static_cast<Collider2D*>(world_.GetUserData(id));
    return collider && !collider->IsDestroying() && !collider->GetNode().IsDestroying() ? collider
                                                                                        : nullptr;
}

void Physics2D::Sync() {
    for (Handle<Collider2D>& handle : moved_) {
        Collider2D* c = handle.Get();
        if (!c) continue;
        // Without this reset OnTransformChanged would return early and later moves would never
        // reach the world.
        c->moved_ = false;
        // A queued collider may have lost its id_ in OnDestroy since.
        if (c->id_)
            world_.SetTransform(*c->id_, Transform2D::FromMatrix(c->GetNode().WorldMatrix()));
    }
    moved_.clear();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, uint32_t mask) {
    Sync();
    std::vector<Collider2D*> out;
    for (ColliderId id : world_.OverlapPointAll(point, mask)) {
        if (Collider2D* c = Live(id)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, uint32_t mask) {
    const auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius,
                                                     uint32_t mask) {
    Sync();
    std::vector<Collider2D*> out;
    for (ColliderId id : world_.OverlapCircleAll(center, radius, mask)) {
        if (Collider2D* c = Live(id)) out.push_back(c);
    }
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle,
                                                  uint32_t mask) {
    Sync();
    std::vector<Collider2D*> out;
    for (ColliderId id : world_.OverlapBoxAll(center, size, angle, mask)) {
        if (Collider2D* c = Live(id)) out.push_back(c);
    }
    return out;
}

std::vector<Collider2DHit> Physics2D::Hits(const std::vector<PhysicsHit>& hits) const {
    std::vector<Collider2DHit> out;
    for (const PhysicsHit& h : hits) {
        if (Collider2D* c = Live(h.Collider))
            out.push_back({c, h.Point, h.Normal, h.Distance, h.Fraction});
    }
    return out;
}

std::vector<Collider2DHit> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                 float distance, uint32_t mask) {
    Sync();
    return Hits(world_.RaycastAll(origin, direction, distance, mask));
}

std::optional<Collider2DHit> Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction,
                                                float distance, uint32_t mask) {
    // Takes the full list instead of asking the world for one hit: if the nearest collider is
    // being destroyed, Hits skips it and the next live one is returned.
    const auto all = RaycastAll(origin, direction, distance, mask);
    if (all.empty()) return std::nullopt;
    return all.front();
}

std::vector<Collider2DHit> Physics2D::BoxCastAll(glm::vec2 center, glm::vec2 size, float angle,
                                                 glm::vec2 direction, float distance,
                                                 uint32_t mask) {
    Sync();
    return Hits(world_.BoxCastAll(center, size, angle, direction, distance, mask));
}

Physics2D& Collider2D::Physics() const {
    return GetWorld().Service<Physics2D>();
}

void Collider2D::Awake() {
    WatchTransform();
    ColliderDef def;
    def.Shape = MakeShape();
    // Read here because OnTransformChanged ignores moves while id_ is empty.
    def.Transform = Transform2D::FromMatrix(GetNode().WorldMatrix());
    def.Layer = GetNode().Layer();
    def.Enabled = false;  // OnEnable switches it on
    def.UserData = this;
    def.Name = GetNode().Name;
    id_ = Physics().world_.CreateCollider(def);
}

void Collider2D::OnEnable() {
    if (id_) Physics().world_.SetEnabled(*id_, true);
}

void Collider2D::OnDisable() {
    if (id_) Physics().world_.SetEnabled(*id_, false);
}

void Collider2D::OnDestroy() {
    if (id_) Physics().world_.DestroyCollider(*id_);
    id_.reset();
}

void Collider2D::OnTransformChanged() {
    // moved_ keeps a collider in the queue at most once between syncs: three moves in a row leave
    // one entry, and Sync reads only the final matrix.
    if (moved_ || !id_) return;
    moved_ = true;
    Physics().moved_.emplace_back(this);
}

void Collider2D::OnLayerChanged() {
    if (id_) Physics().world_.SetLayer(*id_, GetNode().Layer());
}

void Collider2D::RefreshShape() {
    // Does nothing before Awake, which calls MakeShape itself and so picks up fields set earlier.
    if (id_) Physics().world_.SetShape(*id_, MakeShape());
}

Bounds2D Collider2D::Bounds() {
    Physics().Sync();
    return id_ ? Physics().world_.GetBounds(*id_) : Bounds2D{};
}

glm::vec2 Collider2D::ClosestPoint(glm::vec2 point) {
    Physics().Sync();
    return id_ ? Physics().world_.ClosestPoint(*id_, point) : point;
}

bool Collider2D::OverlapPoint(glm::vec2 point) {
    // Asks about the node's own layer only, then looks for this collider among the results, so
    // others covering the point don't matter. A disabled collider is out of queries and gives
    // false.
    for (Collider2D* c :
         Physics().OverlapPointAll(point, PhysicsLayers::MaskOf(GetNode().Layer()))) {
        if (c == this) return true;
    }
    return false;
}

namespace {
// Initialising this constant is what runs the three registrations; its value is just the last
// call's result.
const bool registered = [] {
    RegisterComponent<BoxCollider2D>("BoxCollider2D", [](auto& type) {
        type.Field("Offset", &BoxCollider2D::Offset).Field("Size", &BoxCollider2D::Size);
    });
    RegisterComponent<CircleCollider2D>("CircleCollider2D", [](auto& type) {
        type.Field("Offset", &CircleCollider2D::Offset).Field("Radius", &CircleCollider2D::Radius);
    });
    return RegisterComponent<PolygonCollider2D>("PolygonCollider2D", [](auto& type) {
        type.Field("Offset", &PolygonCollider2D::Offset).Field("Paths", &PolygonCollider2D::Paths);
    });
}();
}  // namespace

}  // namespace engine
