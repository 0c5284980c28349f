/*
 * Keeps the lists of enabled renderers and of cameras, and turns them into a draw list. Renderers
 * add and remove themselves as they are enabled and disabled. BuildFrame culls them against the
 * camera's view, sorts the rest and lets each emit its drawing.
 */
#include "engine/render/render_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/render/camera.h"

namespace engine {

// Takes all four corners because a rotation can make any of them the extreme: a square from -1 to
// 1 turned by 45 degrees gives bounds of about -1.41 to 1.41.
void TransformedBounds(const glm::mat4& m, glm::vec2 lo, glm::vec2 hi, glm::vec2& min,
                       glm::vec2& max) {
    min = glm::vec2(INFINITY);
    max = glm::vec2(-INFINITY);
    const glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    for (const glm::vec2& c : corners) {
        const glm::vec2 p = glm::vec2(m * glm::vec4(c, 0, 1));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

void Renderer2D::OnEnable() {
    GetWorld().Service<RenderWorld>().Add(*this);
}
void Renderer2D::OnDisable() {
    GetWorld().Service<RenderWorld>().Remove(*this);
}

void RenderWorld::Add(Renderer2D& renderer) {
    // SIZE_MAX marks a renderer that is not listed, so adding twice has no effect.
    if (renderer.index_ != SIZE_MAX) return;
    renderer.index_ = renderers_.size();
    renderers_.push_back(&renderer);
}

// Moves the last renderer into the gap, which takes constant time but changes the list's order.
// The index is cleared at the end so that removing the last renderer itself also works.
void RenderWorld::Remove(Renderer2D& renderer) {
    if (renderer.index_ == SIZE_MAX) return;
    Renderer2D* last = renderers_.back();
    renderers_[renderer.index_] = last;
    last->index_ = renderer.index_;
    renderers_.pop_back();
    renderer.index_ = SIZE_MAX;
}

void RenderWorld::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.push_back(&camera);
}

void RenderWorld::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

Camera* RenderWorld::MainCamera() const {
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderWorld::BuildFrame(const Camera& camera, DrawList& list) {
    const glm::vec2 eye = glm::vec2(camera.GetNode().WorldPosition());
    const glm::vec2 half = camera.HalfExtents();
    const glm::vec2 viewMin = eye - half, viewMax = eye + half;

    visible_.clear();
    for (Renderer2D* r : renderers_) {
        glm::vec2 min, max;
        if (r->IsDestroying() || !r->WorldBounds(min, max)) continue;
        // A box that only touches the view's edge is still drawn.
        if (max.x < viewMin.x || min.x > viewMax.x || max.y < viewMin.y || min.y > viewMax.y)
            continue;
        visible_.push_back(r);
    }
    std::sort(visible_.begin(), visible_.end(), [](const Renderer2D* a, const Renderer2D* b) {
        if (a->SortingLayer != b->SortingLayer) return a->SortingLayer < b->SortingLayer;
        if (a->OrderInLayer != b->OrderInLayer) return a->OrderInLayer < b->OrderInLayer;
        // Settles ties without relying on the list's order, which Remove changes.
        return a->InstanceId() < b->InstanceId();
    });

    const DrawContext context{list, eye, camera.PixelsPerUnit(), glm::vec2(viewport_) * 0.5f,
                              CurrentLight()};
    list.SetClip(glm::vec2(-8.0f), glm::vec2(viewport_) + 8.0f);
    for (const Renderer2D* r : visible_) r->Emit(context);
    lastDrawn_ = visible_.size();
}

}  // namespace engine
