/*
 * Plays a skeleton at its node and turns its pose into triangles. Awake loads the asset, Update
 * advances the animation, and both drawing and bounds fetch their vertices through Mesh(), which
 * rebuilds them lazily. meshFrame_ ties these together: it holds the frame the cached mesh was
 * built in, and -1 forces a rebuild at the next request. Vertices stay in skeleton space until the
 * node's matrix is applied on the way out.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"

namespace engine {

bool SkeletonRenderer::Load() {
    // Drops the cached mesh, so that a reload within one frame is not drawn with the previous
    // skeleton's vertices.
    meshFrame_ = -1;
    return player_.Load(SkeletonDataPath, StartingAnimation, StartingLoop, GetNode().Name);
}

void SkeletonRenderer::Awake() {
    // A skeleton that was loaded before waking is kept, along with whatever its tracks already
    // play.
    if (!Ready()) Load();
}

void SkeletonRenderer::Update() {
    if (!Ready()) return;
    player_.Advance(GetWorld().Time().DeltaTime * TimeScale);
    meshFrame_ = -1;
}

glm::vec3 SkeletonRenderer::SkeletonToWorld(glm::vec2 point) const {
    return GetNode().TransformPoint({point, 0});
}

glm::vec3 SkeletonRenderer::BoneWorldPosition(const Bone& bone) const {
    return SkeletonToWorld(bone.WorldPosition());
}

void SkeletonRenderer::UpdateWorldTransform() {
    Skeleton* skeleton = GetSkeleton();
    if (!skeleton) return;
    skeleton->UpdateWorldTransform();
    meshFrame_ = -1;
}

const SkeletonMesh& SkeletonRenderer::Mesh() const {
    const long long frame = GetWorld().Time().Frame;
    Skeleton* skeleton = GetSkeleton();
    // Bounds and drawing in the same frame share one build. Bones changed after that build need
    // UpdateWorldTransform(), which resets the mark.
    if (skeleton && meshFrame_ != frame) {
        // Game code may have moved bones since Update: pose and mesh as they are now.
        skeleton->Color = Color;
        skeleton->UpdateWorldTransform();
        mesh_.Build(*skeleton);
        meshFrame_ = frame;
    }
    return mesh_;
}

bool SkeletonRenderer::WorldBounds(glm::vec2& min, glm::vec2& max) const {
    const SkeletonMesh& mesh = Mesh();
    if (mesh.Vertices.empty()) return false;
    // Inverted infinite bounds let the first vertex set both corners: after (3, -2) alone, lo and
    // hi are both (3, -2).
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const SkeletonVertex& v : mesh.Vertices) {
        lo = glm::min(lo, v.Position);
        hi = glm::max(hi, v.Position);
    }
    TransformedBounds(GetNode().WorldMatrix(), lo, hi, min, max);
    return true;
}

void SkeletonRenderer::Emit(const DrawContext& context) const {
    const SkeletonMesh& mesh = Mesh();
    if (mesh.Batches.empty()) return;
    // Alpha is fixed at 1, so light changes the colour without fading the skeleton.
    const glm::vec4 light =
        AffectedByLight ? glm::vec4(glm::vec3(context.Light), 1.0f) : glm::vec4(1);
    // The node's matrix carries a negative x scale into the drawing: the skeleton is mirrored.
    const glm::mat4& m = GetNode().WorldMatrix();
    emitter_.Emit(
        mesh, GetWorld().Service<SpriteLibrary>(),
        [&](const SkeletonVertex& v) {
            return Vertex{context.ToPixels(glm::vec3(m * glm::vec4(v.Position, 0, 1))),
                          v.Color * light, v.Uv};
        },
        [&](TextureId texture, const Vertex* vertices, size_t vertexCount, const int* indices,
            size_t indexCount) {
            context.List.AddTriangles(texture, vertices, vertexCount, indices, indexCount);
        });
}

namespace {
const bool registered = RegisterComponent<SkeletonRenderer>("SkeletonRenderer", [](auto& type) {
    type.Field("SkeletonDataPath", &SkeletonRenderer::SkeletonDataPath)
        .Field("StartingAnimation", &SkeletonRenderer::StartingAnimation)
        .Field("StartingLoop", &SkeletonRenderer::StartingLoop)
        .Field("TimeScale", &SkeletonRenderer::TimeScale)
        .Field("Color", &SkeletonRenderer::Color)
        .Field("SortingLayer", &SkeletonRenderer::SortingLayer)
        .Field("OrderInLayer", &SkeletonRenderer::OrderInLayer)
        .Field("AffectedByLight", &SkeletonRenderer::AffectedByLight);
});
}  // namespace

}  // namespace engine
