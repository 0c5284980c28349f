#pragma once
// The outline of a picture, for the polygon collider that makes a prop pickable where it is drawn.
#include "engine/render/picture.h"

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace engine {

using OutlinePath = std::vector<glm::vec2>;

struct OutlineOptions {
    float AlphaThreshold = 0.5f;   // a pixel is solid when its alpha is at least this (0..1)
    int MaxPoints = 48;            // points of all paths together; at least 3
    float Tolerance = 0.02f;       // world units a path may stray from the traced edge
    float MinIslandShare = 0.02f;  // islands smaller than this share of the largest are dropped
};

// Closed paths in world units, around the picture's pivot, y up. Each path is a simple polygon
// (concave allowed) listed counter-clockwise without repeating its first point.
struct Outline {
    // One path per island of solid pixels, largest first; holes are ignored (a ring is outlined
    // as a disc) and islands inside another's hole are left out. Empty when nothing is solid.
    std::vector<OutlinePath> Paths;
    // The picture's whole rectangle, counter-clockwise from the bottom-left corner.
    OutlinePath Box;

    // The paths for a collider: Paths, or Box when the picture has no solid pixel.
    std::span<const OutlinePath> ColliderPaths() const {
        return Paths.empty() ? std::span<const OutlinePath>(&Box, 1) : std::span(Paths);
    }
};

// Traces the outer edges of `picture`'s solid pixels (marching squares on alpha, so edges fall
// between pixels where the alpha crosses the threshold) and simplifies them: points are added
// where the path strays most from the traced edge (Ramer-Douglas-Peucker, largest error first,
// across all islands) until it is within Tolerance or MaxPoints is reached.
Outline TraceOutline(const Picture& picture, const OutlineOptions& options = {});

// Twice the signed area of `path`: positive when it runs counter-clockwise.
float SignedDoubleArea(std::span<const glm::vec2> path);

// True when no two non-adjacent edges of the closed `path` touch or cross.
bool IsSimplePolygon(std::span<const glm::vec2> path);

}  // namespace engine
