#pragma once
// An axis-aligned rectangle, min and max corners, y up.
#include <glm/glm.hpp>

namespace engine {

struct UiRect {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    glm::vec2 Size() const { return Max - Min; }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    // The point at `fraction` of the size from the min corner.
    glm::vec2 At(glm::vec2 fraction) const { return Min + Size() * fraction; }
    // True when `p` lies inside or on the edge.
    bool Contains(glm::vec2 p) const {
        return p.x >= Min.x && p.y >= Min.y && p.x <= Max.x && p.y <= Max.y;
    }
    // The overlap of two rectangles; empty (Max below Min) when they do not meet.
    UiRect Intersect(const UiRect& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }
    bool Empty() const { return Max.x <= Min.x || Max.y <= Min.y; }
};

}  // namespace engine
