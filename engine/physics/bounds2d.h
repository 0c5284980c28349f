#pragma once
// An axis-aligned box in world coordinates: a collider's bounds.
#include <glm/vec2.hpp>

namespace engine {

struct Bounds2D {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    // The middle of the box.
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    // Half the size along each axis.
    glm::vec2 Extents() const { return (Max - Min) * 0.5f; }
    // Width and height.
    glm::vec2 Size() const { return Max - Min; }
    // True when the boxes share at least a point (touching edges count).
    bool Overlaps(const Bounds2D& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y &&
               other.Min.y <= Max.y;
    }
    // True when `other` lies inside this box, edges included.
    bool Contains(const Bounds2D& other) const {
        return Min.x <= other.Min.x && Min.y <= other.Min.y && other.Max.x <= Max.x &&
               other.Max.y <= Max.y;
    }
};

}  // namespace engine
