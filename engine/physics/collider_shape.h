#pragma once
// The shape of a collider in its node's local coordinates. The collider's transform places it in
// the world; an offset moves the shape within its node before that.
#include <glm/vec2.hpp>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A rectangle of `Size` centred on `Offset`.
struct BoxShape {
    glm::vec2 Size{1.0f};
    glm::vec2 Offset{0.0f};
};

// A disc of `Radius` centred on `Offset`. In the world the radius grows with the larger of the
// two axis scales, so a stretched circle stays a circle.
struct CircleShape {
    float Radius = 0.5f;
    glm::vec2 Offset{0.0f};
};

// Any outline, concave included, as one or more closed paths (the last point joins the first).
// A point is inside when it is enclosed by an odd number of paths (even-odd rule), so a path inside
// another cuts a hole and separate paths add up. Points on a path count as inside.
struct PolygonShape {
    std::vector<std::vector<glm::vec2>> Paths;
    glm::vec2 Offset{0.0f};
};

using ColliderShape = std::variant<BoxShape, CircleShape, PolygonShape>;

// Repairs what would make `shape` unusable, and says what it repaired ("" when nothing): negative
// sizes and radii become positive, numbers that are not finite become 0, paths of fewer than three
// points are dropped.
std::string RepairShape(ColliderShape& shape);

}  // namespace engine
