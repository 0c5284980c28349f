/*
 * Turns the skeleton's visible slots into quads in draw order, tinting each and grouping
 * neighbours that share a picture into batches.
 */
#include "engine/skeleton/skeleton_mesh.h"

namespace engine {
namespace {

// Texture coordinates of the corners, in RegionAttachment::Corners order.
constexpr glm::vec2 CornerUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int QuadIndices[6] = {0, 1, 2, 2, 3, 0};

}  // namespace

void SkeletonMesh::Build(const Skeleton& skeleton, const std::vector<bool>& drawnSlots) {
    Vertices.clear();
    Indices.clear();
    Batches.clear();
    for (const Slot* slot : skeleton.DrawOrder()) {
        const RegionAttachment* region = slot->Attachment;
        if (region == nullptr) continue;
        if (!drawnSlots.empty()) {
            const size_t index = size_t(slot->Data().Index);
            if (index >= drawnSlots.size() || !drawnSlots[index]) continue;
        }
        const glm::vec4 color = skeleton.Color * slot->Color * region->Color;
        if (color.w <= 0) continue;
        const Bone& bone = slot->GetBone();
        const int first = int(Vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            Vertices.push_back(
                {bone.LocalToWorld(region->Corners[corner]), CornerUvs[corner], color});
        }
        // Only neighbours are merged, which keeps the draw order: pictures A, A, B, A give three
        // batches.
        if (Batches.empty() || Batches.back().Picture != region->Picture) {
            Batches.push_back({region->Picture, int(Indices.size()), 0});
        }
        // `first` shifts the pattern to this quad: the second one gets 4, 5, 6, 6, 7, 4.
        for (int index : QuadIndices) Indices.push_back(first + index);
        Batches.back().IndexCount += 6;
    }
}

}  // namespace engine
