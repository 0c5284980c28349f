#pragma once
// One frame's drawing as textured triangles in window pixels (top-left origin, as SDL draws),
// batched by texture in draw order.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// 0 is "no texture": the triangles are filled with their vertex colour.
using TextureId = uint32_t;

struct Vertex {
    glm::vec2 Position;  // window pixels, top-left origin
    glm::vec4 Color;     // straight RGBA, 0..1
    glm::vec2 Uv;
};

struct DrawBatch {
    TextureId Texture = 0;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

class DrawList {
public:
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
    std::vector<DrawBatch> Batches;

    void Clear();
    // Axis-aligned quads are cut to this window rectangle (pixels) as they are added: huge
    // backdrop pieces would otherwise reach coordinates where SDL's rasteriser loses precision.
    void SetClip(glm::vec2 min, glm::vec2 max) {
        clipMin_ = min;
        clipMax_ = max;
    }
    // A quad with corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                 const glm::vec4& color);
    // Triangles of `vertexCount` vertices; `indices` index into them.
    void AddTriangles(TextureId texture, const Vertex* vertices, size_t vertexCount,
                      const int* indices, size_t indexCount);
    // Appends batches [first, last) of `from` with the vertices they use (not clipped again).
    void AppendBatches(const DrawList& from, size_t first, size_t last);

private:
    void Extend(TextureId texture, uint32_t indexCount);
    glm::vec2 clipMin_{-1e9f}, clipMax_{1e9f};
};

}  // namespace engine
