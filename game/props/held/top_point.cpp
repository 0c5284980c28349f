/*
 * Creates a child node and places it by the collider's bounds, so that it then moves with the
 * prop.
 */
#include "game/props/held/top_point.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

namespace game {

engine::Node& MakeTopPoint(engine::Node& prop, const std::string& name, float drop) {
    engine::Node& point = *prop.GetWorld().CreateNode(name, &prop);
    glm::vec3 at = prop.WorldPosition();
    if (auto* collider = prop.GetComponent<engine::Collider2D>()) {
        const engine::Bounds2D bounds = collider->Bounds();
        // Bounds of zero size leave the point at the prop's own position, without the drop. Bounds
        // from (1, 2) to (3, 6) with a drop of 0.1 give (2, 5.9).
        if (bounds.Max != bounds.Min)
            at = {(bounds.Min.x + bounds.Max.x) / 2, bounds.Max.y - drop, at.z};
    }
    point.SetWorldPosition(at);
    return point;
}

}  // namespace game
