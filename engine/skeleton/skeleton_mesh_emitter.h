#pragma once
// Hands a skeleton's mesh to a list of triangles picture by picture: each batch with its
// picture's texture, only the corners it uses, and indices counted from the first of them (so a
// drawer never sees an index outside the corners it was given). Used by the room's skeleton
// renderer and by the UI's skeleton graphic, which differ only in how a corner is placed.
#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_mesh.h"

namespace engine {

class SkeletonMeshEmitter {
public:
    // For every batch of `mesh` whose picture `sprites` has: `place(const SkeletonVertex&)`
    // gives each of the batch's corners as a Vertex, then `add(texture, vertices, vertexCount,
    // indices, indexCount)` receives them. Pictures that cannot be had are skipped (the library
    // reports them once). `pixelsPerUnit` is how many window pixels a skeleton unit covers
    // where it is drawn large (its pictures are then rasterised for that); 0 takes the room's.
    template <class Place, class Add>
    void Emit(const SkeletonMesh& mesh, SpriteLibrary& sprites, Place&& place, Add&& add,
              float pixelsPerUnit = 0.0f) {
        if (pixelsPerUnit != shownAt_) {
            pictures_.clear();
            shownAt_ = pixelsPerUnit;
        }
        for (const SkeletonBatch& batch : mesh.Batches) {
            if (batch.IndexCount <= 0) continue;
            const SpriteAsset* picture = Picture(sprites, batch.Picture);
            if (!picture) continue;
            const int* indices = mesh.Indices.data() + batch.FirstIndex;
            const auto [lo, hi] = std::minmax_element(indices, indices + batch.IndexCount);
            const int first = *lo, count = *hi - *lo + 1;
            vertices_.resize(size_t(count));
            for (int i = 0; i < count; ++i)
                vertices_[size_t(i)] = place(mesh.Vertices[size_t(first + i)]);
            indices_.resize(size_t(batch.IndexCount));
            for (int i = 0; i < batch.IndexCount; ++i) indices_[size_t(i)] = indices[i] - first;
            add(picture->Texture, vertices_.data(), vertices_.size(), indices_.data(),
                indices_.size());
        }
    }

private:
    const SpriteAsset* Picture(SpriteLibrary& sprites, std::string_view path);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    // Sprites by the attachments' picture strings (which live as long as the shared asset).
    std::unordered_map<const char*, const SpriteAsset*> pictures_;
    float shownAt_ = 0.0f;  // the pixels per unit pictures_ were looked up for
};

}  // namespace engine
