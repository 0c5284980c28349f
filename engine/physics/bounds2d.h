#pragma once
// An axis-aligned box in world coordinates: a collider's bounds.
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <span>

namespace engine {

struct Bounds2D {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    // The smallest box around the points (at least one).
    static Bounds2D Around(std::span<const glm::vec2> points) {
        Bounds2D b{points[0], points[0]};
        for (glm::vec2 p : points) {
            b.Min = glm::min(b.Min, p);
            b.Max = glm::max(b.Max, p);
        }
        return b;
    }

    // The middle of the box.
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    // Half the size along each axis.
    glm::vec2 Extents() const { return (Max - Min) * 0.5f; }
    // Width and height.
    glm::vec2 Size() const { return Max - Min; }
    // The box covering this one on its way along `travel`.
    Bounds2D Swept(glm::vec2 travel) const {
        return {glm::min(Min, Min + travel), glm::max(Max, Max + travel)};
    }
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
