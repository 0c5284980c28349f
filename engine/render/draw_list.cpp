#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Clear() {
    Vertices.clear();
    Indices.clear();
    Batches.clear();
}

void DrawList::Extend(TextureId texture, uint32_t indexCount) {
    if (!Batches.empty() && Batches.back().Texture == texture) {
        Batches.back().IndexCount += indexCount;
    } else {
        Batches.push_back({texture, uint32_t(Indices.size() - indexCount), indexCount});
    }
}

void DrawList::AddQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                       const glm::vec4& color) {
    const int base = int(Vertices.size());
    for (int i = 0; i < 4; ++i) Vertices.push_back({corners[i], color, uvs[i]});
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

}  // namespace engine
