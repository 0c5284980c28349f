#pragma once
// A collider's shape mapped into world coordinates, with the exact tests that queries run on the
// colliders the broadphase hands them. It is rebuilt whenever the collider's shape or transform
// changes, so queries never transform anything.
//
// Boxes become convex quadrilaterals; circles stay circles; polygons stay outlines and are tested
// edge by edge with the even-odd rule. We do not triangulate: edge tests work unchanged for holes,
// several paths and outlines that touch themselves, and after the bounds check each test is
// linear in the number of edges. Boundaries count as inside everywhere: a point on an edge is
// contained, shapes that only touch overlap.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/bounds2d.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/transform2d.h"

namespace engine {

// Where a ray or a moving box first meets a shape.
struct ShapeHit {
    glm::vec2 Point{0.0f};   // on the shape's surface
    glm::vec2 Normal{0.0f};  // unit surface normal there, facing whatever came
    float Distance = 0.0f;   // how far the ray or box travelled
};

// The four corners, counter-clockwise in the world, of a `size` rectangle centred on `offset`
// in the local coordinates of `transform`.
std::array<glm::vec2, 4> BoxCorners(const Transform2D& transform, glm::vec2 size,
                                    glm::vec2 offset = glm::vec2(0.0f));

class WorldShape {
public:
    enum class Kind : uint8_t {
        Empty,    // flattened to no area (a zero scale or size): nothing hits it
        Circle,   // Center and Radius
        Convex,   // Points, counter-clockwise, as one path
        Outline,  // Points of every closed path
    };

    // Maps `shape` by `transform` (which must be finite), reusing this object's storage.
    void Rebuild(const ColliderShape& shape, const Transform2D& transform);

    Kind Type() const { return kind_; }
    // The tight world box around the shape (also around a flattened one).
    const Bounds2D& Bounds() const { return bounds_; }

    // True when `point` is inside or on the shape.
    bool Contains(glm::vec2 point) const;
    // The point of the shape nearest `point`; `point` itself when inside. For a flattened shape,
    // `point` clamped into its bounds.
    glm::vec2 ClosestPoint(glm::vec2 point) const;
    // True when the disc shares a point with the shape.
    bool OverlapsCircle(glm::vec2 center, float radius) const;
    // True when the convex polygon (counter-clockwise, with area) shares a point with the shape.
    bool OverlapsConvex(std::span<const glm::vec2> polygon) const;
    // True when the two shapes share a point.
    bool Overlaps(const WorldShape& other) const;
    // The gap between the two shapes; 0 when they overlap, infinite when either is flattened.
    float DistanceTo(const WorldShape& other) const;

    // The first point within maxDistance where the ray from `origin` along the unit `direction`
    // meets the shape. A ray starting inside hits at distance 0 with `origin` as its point and
    // the reversed direction as its normal.
    std::optional<ShapeHit> RayCast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const;
    // The first contact within maxDistance of the box (its corners counter-clockwise, with area)
    // moving along the unit `direction`. A box overlapping at the start hits at distance 0 with
    // its centre as point and the reversed direction as normal.
    std::optional<ShapeHit> BoxCast(const std::array<glm::vec2, 4>& box, glm::vec2 direction,
                                    float maxDistance) const;

private:
    // Calls visit(a, b, radius) for each piece the distance between shapes is measured on: a
    // circle's centre with its radius, a polygon's edges with radius 0.
    template <class Visit>
    static void ForEachPiece(const WorldShape& shape, Visit&& visit);

    Kind kind_ = Kind::Empty;
    glm::vec2 center_{0.0f};
    float radius_ = 0.0f;
    std::vector<glm::vec2> points_;
    std::vector<uint32_t> pathEnds_;  // convex and outline: one past the last point of each path
    Bounds2D bounds_;
};

}  // namespace engine
