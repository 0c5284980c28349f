#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace engine {

// One corner of an attachment's quad: skeleton-space position (y up), texture coordinates of
// the picture ((0, 0) its top-left, (1, 1) its bottom-right) and the tint, which is
// slot colour × attachment colour × skeleton colour (straight alpha).
struct SkeletonVertex {
    glm::vec2 Position;
    glm::vec2 Uv;
    glm::vec4 Color;
};

// A run of indices, in draw order, that all show the same picture.
struct SkeletonBatch {
    std::string_view Picture;  // RegionAttachment::Picture; valid while the asset lives
    int FirstIndex = 0;
    int IndexCount = 0;
};

// What a skeleton draws: two triangles per visible region attachment, back to front. The
// renderer draws each batch with its picture's texture, passing all of Vertices and the batch's
// slice of Indices (as SDL_RenderGeometry takes them).
struct SkeletonMesh {
    std::vector<SkeletonVertex> Vertices;
    std::vector<int> Indices;
    std::vector<SkeletonBatch> Batches;

    // Rebuilds the mesh from `skeleton`, whose world transforms must be up to date. Slots
    // without an attachment or with a fully transparent tint add nothing; with a non-empty
    // `drawnSlots` (by slot index), neither do the slots it does not mark. Keeps the buffers'
    // capacity, so a mesh rebuilt every frame does not allocate.
    void Build(const Skeleton& skeleton, const std::vector<bool>& drawnSlots = {});
};

}  // namespace engine
