#include "engine/skeleton/skeleton_renderer.h"

#include "engine/skeleton/skeleton_assets.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"

namespace engine {

bool SkeletonRenderer::Load() {
    skeleton_.reset();
    state_.reset();
    meshFrame_ = -1;
    if (SkeletonDataPath.empty()) return false;
    auto asset = SharedSkeletonAsset(SkeletonDataPath);
    if (!asset) {
        Log::Error("{}: skeleton \"{}\" did not load; it draws nothing", GetNode().Name,
                   SkeletonDataPath);
        return false;
    }
    skeleton_ = std::make_unique<Skeleton>(asset->SharedSkeletonData());
    state_ = std::make_unique<AnimationState>(asset);
    if (!StartingAnimation.empty()) state_->SetAnimation(0, StartingAnimation, StartingLoop);
    return true;
}

void SkeletonRenderer::Awake() {
    if (!skeleton_) Load();
}

void SkeletonRenderer::Update() {
    if (!skeleton_) return;
    state_->Update(GetWorld().Time().DeltaTime * TimeScale);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    meshFrame_ = -1;
}

glm::vec3 SkeletonRenderer::SkeletonToWorld(glm::vec2 point) const {
    return GetNode().TransformPoint({point, 0});
}

glm::vec3 SkeletonRenderer::BoneWorldPosition(const Bone& bone) const {
    return SkeletonToWorld(bone.WorldPosition());
}

void SkeletonRenderer::UpdateWorldTransform() {
    if (!skeleton_) return;
    skeleton_->UpdateWorldTransform();
    meshFrame_ = -1;
}

const SkeletonMesh& SkeletonRenderer::Mesh() const {
    const long long frame = GetWorld().Time().Frame;
    if (skeleton_ && meshFrame_ != frame) {
        // Game code may have moved bones since Update: pose and mesh as they are now.
        skeleton_->Color = Color;
        skeleton_->UpdateWorldTransform();
        mesh_.Build(*skeleton_);
        meshFrame_ = frame;
    }
    return mesh_;
}

bool SkeletonRenderer::WorldBounds(glm::vec2& min, glm::vec2& max) const {
    const SkeletonMesh& mesh = Mesh();
    if (mesh.Vertices.empty()) return false;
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
    const glm::vec4 light =
        AffectedByLight ? glm::vec4(glm::vec3(context.Light), 1.0f) : glm::vec4(1);
    // The node's matrix carries a negative x scale into the drawing: the skeleton is mirrored.
    const glm::mat4& m = GetNode().WorldMatrix();
    scratch_.resize(mesh.Vertices.size());
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const SkeletonVertex& v = mesh.Vertices[i];
        scratch_[i].Position = context.ToPixels(glm::vec3(m * glm::vec4(v.Position, 0, 1)));
        scratch_[i].Uv = v.Uv;
        scratch_[i].Color = v.Color * light;
    }
    SpriteLibrary& sprites = GetWorld().Service<SpriteLibrary>();
    for (const SkeletonBatch& batch : mesh.Batches) {
        const SpriteAsset*& picture = pictures_[batch.Picture.data()];
        // Pictures that cannot be had are drawn as nothing (the library reports them once).
        if (!picture) picture = sprites.Get(std::string(batch.Picture));
        if (!picture || batch.IndexCount == 0) continue;
        // Only the batch's own corners go into the list.
        const int* indices = mesh.Indices.data() + batch.FirstIndex;
        int first = indices[0], last = indices[0];
        for (int i = 1; i < batch.IndexCount; ++i) {
            first = std::min(first, indices[i]);
            last = std::max(last, indices[i]);
        }
        indexScratch_.resize(size_t(batch.IndexCount));
        for (int i = 0; i < batch.IndexCount; ++i) indexScratch_[size_t(i)] = indices[i] - first;
        context.List.AddTriangles(picture->Texture, scratch_.data() + first,
                                  size_t(last - first + 1), indexScratch_.data(),
                                  indexScratch_.size());
    }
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
