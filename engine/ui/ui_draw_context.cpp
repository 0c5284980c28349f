/*
 * Turns a graphic's local triangles into window-pixel triangles in the draw list. Quads go through
 * the same path as other triangles: each vertex is mapped and faded, then the batch is passed on
 * whole, dropped or cut, depending on how its bounding box lies to the clip rect. Matrix, Alpha
 * and the clip must be set before a call, as they are read during it. The scratch vectors are
 * overwritten by the next call.
 */
#include "engine/ui/ui_draw_context.h"

#include <cmath>

namespace engine {

void UiDrawContext::AddQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                            const glm::vec4& color) {
    const Vertex vertices[4] = {{corners[0], color, uvs[0]},
                                {corners[1], color, uvs[1]},
                                {corners[2], color, uvs[2]},
                                {corners[3], color, uvs[3]}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, vertices, 4, indices, 6);
}

void UiDrawContext::AddTriangles(TextureId texture, const Vertex* vertices, size_t vertexCount,
                                 const int* indices, size_t indexCount) {
    mapped_.resize(vertexCount);
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (size_t i = 0; i < vertexCount; ++i) {
        const glm::vec2 screen = ToScreen(vertices[i].Position);
        Vertex& v = mapped_[i];
        v.Position = {screen.x, screenHeight_ - screen.y};  // window pixels, top-left origin
        v.Color = vertices[i].Color;
        v.Color.w *= Alpha;
        v.Uv = vertices[i].Uv;
        lo = glm::min(lo, v.Position);
        hi = glm::max(hi, v.Position);
    }
    if (!Clipped) {
        list_.AddTriangles(texture, mapped_.data(), vertexCount, indices, indexCount);
        return;
    }
    // Flipping y swaps the ends: on a screen 600 high, a clip from 200 to 500 upwards becomes 100
    // to 400 downwards.
    const UiRect clip{{Clip.Min.x, screenHeight_ - Clip.Max.y},
                      {Clip.Max.x, screenHeight_ - Clip.Min.y}};
    if (hi.x <= clip.Min.x || hi.y <= clip.Min.y || lo.x >= clip.Max.x || lo.y >= clip.Max.y)
        return;  // wholly outside
    // The clip is an upright box, so if both extreme corners are inside, so is every vertex.
    if (clip.Contains(lo) && clip.Contains(hi)) {
        list_.AddTriangles(texture, mapped_.data(), vertexCount, indices, indexCount);
        return;
    }
    // Cut triangle by triangle; the pieces come out as fans of their own vertices.
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const Vertex triangle[3] = {mapped_[indices[i]], mapped_[indices[i + 1]],
                                    mapped_[indices[i + 2]]};
        ClipTriangle(triangle, clip);
        if (polygon_.size() < 3) continue;
        fan_.clear();
        // A convex piece of 5 vertices gives the triangles 0 1 2, 0 2 3 and 0 3 4.
        for (int k = 1; k + 1 < int(polygon_.size()); ++k) fan_.insert(fan_.end(), {0, k, k + 1});
        list_.AddTriangles(texture, polygon_.data(), polygon_.size(), fan_.data(), fan_.size());
    }
}

namespace {

// Colour and texture coordinates are blended along with the position, so a cut edge looks as that
// spot did in the whole triangle.
Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {a.Position + (b.Position - a.Position) * t, a.Color + (b.Color - a.Color) * t,
            a.Uv + (b.Uv - a.Uv) * t};
}

}  // namespace

void UiDrawContext::ClipTriangle(const Vertex* triangle, const UiRect& clip) {
    polygon_.assign(triangle, triangle + 3);
    // One pass per edge of the clip rect: keep what lies inside, cut what crosses.
    for (int edge = 0; edge < 4 && !polygon_.empty(); ++edge) {
        // Edges 0 to 3 are minimum x, minimum y, maximum x and maximum y.
        const int axis = edge % 2;
        const bool isMin = edge < 2;
        const float bound = isMin ? clip.Min[axis] : clip.Max[axis];
        auto inside = [&](const Vertex& v) {
            return isMin ? v.Position[axis] >= bound : v.Position[axis] <= bound;
        };
        next_.clear();
        for (size_t i = 0; i < polygon_.size(); ++i) {
            const Vertex& a = polygon_[i];
            const Vertex& b = polygon_[(i + 1) % polygon_.size()];
            if (inside(a)) next_.push_back(a);
            if (inside(a) != inside(b)) {
                // The two ends lie on different sides of the bound, so the divisor is not 0. With
                // a at 80, b at 120 and the bound at 100, t is 0.5.
                const float t = (bound - a.Position[axis]) / (b.Position[axis] - a.Position[axis]);
                next_.push_back(Lerp(a, b, t));
            }
        }
        // The pass reads polygon_ while writing next_; the swap makes its result the input for the
        // next edge.
        polygon_.swap(next_);
    }
}

}  // namespace engine
