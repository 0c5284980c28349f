/*
 * Collects textured triangles into one vertex array, one index array and a list of batches, each
 * batch being a run of indices drawn with one texture. The adding methods push vertices first,
 * then indices rebased onto them, and finish with Extend, which relies on that order to file the
 * new indices under a batch. Only AddQuad heeds the clip rectangle, and Clear leaves that
 * rectangle as it was.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    Vertices.clear();
    Indices.clear();
    Batches.clear();
}

void DrawList::Extend(TextureId texture, uint32_t indexCount) {
    // Only the last batch may grow: joining an earlier one would change the draw order and break
    // its unbroken run of indices.
    if (!Batches.empty() && Batches.back().Texture == texture) {
        Batches.back().IndexCount += indexCount;
    } else {
        // The new indices are already in the array, so the batch starts that many back: with 18
        // indices of which 6 are new, FirstIndex is 12.
        Batches.push_back({texture, uint32_t(Indices.size() - indexCount), indexCount});
    }
}

void DrawList::AddQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                       const glm::vec4& color) {
    glm::vec2 p[4] = {corners[0], corners[1], corners[2], corners[3]};
    glm::vec2 t[4] = {uvs[0], uvs[1], uvs[2], uvs[3]};
    const bool axisAligned =
        p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
    if (axisAligned) {
        const glm::vec2 lo = glm::min(p[0], p[2]), hi = glm::max(p[0], p[2]);
        if (hi.x < clipMin_.x || lo.x > clipMax_.x || hi.y < clipMin_.y || lo.y > clipMax_.y)
            return;
        // Cut to the clip rectangle, moving the texture coordinates with the edges; fractions
        // along the quad's sides are measured from the unclipped corner 0.
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 q = glm::clamp(p[i], clipMin_, clipMax_);
            if (q == p[i]) continue;
            const float fx = corners[1].x != corners[0].x
                                 ? (q.x - corners[0].x) / (corners[1].x - corners[0].x)
                                 : 0.0f;
            const float fy = corners[3].y != corners[0].y
                                 ? (q.y - corners[0].y) / (corners[3].y - corners[0].y)
                                 : 0.0f;
            // With x running from -100 to 300 and a clip edge at 0, corner 0 gets fx = 100 / 400 =
            // 0.25, so a u range of 0 to 1 now starts at 0.25.
            t[i] = uvs[0] + (uvs[1] - uvs[0]) * fx + (uvs[3] - uvs[0]) * fy;
            p[i] = q;
        }
    }
    const int base = int(Vertices.size());
    for (int i = 0; i < 4; ++i) Vertices.push_back({p[i], color, t[i]});
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i : quad) Indices.push_back(base + i);
    Extend(texture, 6);
}

void DrawList::AddTriangles(TextureId texture, const Vertex* vertices, size_t vertexCount,
                            const int* indices, size_t indexCount) {
    const int base = int(Vertices.size());
    Vertices.insert(Vertices.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) Indices.push_back(base + indices[i]);
    Extend(texture, uint32_t(indexCount));
}

// `from` must be another list, since a vector cannot insert a range of its own elements.
// Neighbours with the same texture join in Extend, so fewer batches may result than were passed.
void DrawList::AppendBatches(const DrawList& from, size_t first, size_t last) {
    last = std::min(last, from.Batches.size());
    for (size_t i = first; i < last; ++i) {
        const DrawBatch& b = from.Batches[i];
        if (b.IndexCount == 0) continue;
        const int* indices = from.Indices.data() + b.FirstIndex;
        const auto [lo, hi] = std::minmax_element(indices, indices + b.IndexCount);
        // `base` can be negative: with 10 vertices held and *lo = 40 it is -30, and index 42
        // becomes 12.
        const int base = int(Vertices.size()) - *lo;
        Vertices.insert(Vertices.end(), from.Vertices.begin() + *lo,
                        from.Vertices.begin() + *hi + 1);
        for (uint32_t k = 0; k < b.IndexCount; ++k) Indices.push_back(base + indices[k]);
        Extend(b.Texture, b.IndexCount);
    }
}

}  // namespace engine
