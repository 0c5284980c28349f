/*
 * Derives UI rectangles from their parents' and keeps nodes in place when those change. A rect is
 * computed on demand by climbing parent by parent until no rect is found above. What is remembered
 * is the last anchor point: Refresh shifts the node by however far that point has moved, and the
 * anchored position is read and written relative to it.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/ui/ui_kind.h"

namespace engine {

RectTransform* RectTransform::ParentTransform() const {
    Node* parent = GetNode().Parent();
    return parent ? static_cast<RectTransform*>(FirstOfKind(*parent, UiKind::Rect)) : nullptr;
}

UiRect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentTransform();
    return parent ? parent->LocalRect() : UiRect{};
}

glm::vec2 RectTransform::Size() const {
    return LocalRect().Size();
}

UiRect RectTransform::LocalRect() const {
    return LocalRectIn(ParentRect());
}

UiRect RectTransform::LocalRectIn(const UiRect& parentRect) const {
    const glm::vec2 size = parentRect.Size() * (AnchorMax - AnchorMin) + SizeDelta;
    const glm::vec2 min = -Pivot * size;
    return {min, min + size};
}

void RectTransform::Refresh() const {
    Refresh(ParentRect());
}

void RectTransform::Refresh(const UiRect& parentRect) const {
    Node& node = GetNode();
    const glm::vec2 anchor = parentRect.At(AnchorMin + (AnchorMax - AnchorMin) * Pivot);
    if (!placed_ || placedUnder_.Get() != node.Parent()) {
        // First placement, or a new parent: the node stays where it is.
        anchorPoint_ = anchor;
        placedUnder_ = node.Parent();
        placed_ = true;
        return;
    }
    if (anchor == anchorPoint_) return;
    const glm::vec3 p = node.LocalPosition();
    // A right-anchored node in a centred parent that widens from 100 to 200 sees its anchor go
    // from 50 to 100 and moves by 50.
    node.SetLocalPosition({glm::vec2(p) + anchor - anchorPoint_, p.z});
    anchorPoint_ = anchor;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Refresh();
    return glm::vec2(GetNode().LocalPosition()) - anchorPoint_;
}

// Refresh comes first because a position set from a stale anchorPoint_ would be shifted again by
// the next Refresh.
void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Refresh();
    Node& node = GetNode();
    node.SetLocalPosition({anchorPoint_ + position, node.LocalPosition().z});
}

void RectTransform::WorldCorners(glm::vec2 corners[4]) const {
    const UiRect r = LocalRect();
    const glm::vec2 local[4] = {r.Min, {r.Max.x, r.Min.y}, r.Max, {r.Min.x, r.Max.y}};
    const glm::mat4& m = GetNode().WorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(m * glm::vec4(local[i], 0, 1));
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    return engine::ScreenToLocal(GetNode().WorldMatrix(), screen);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    return LocalRect().Contains(ScreenToLocal(screen));
}

glm::vec2 ScreenToLocal(const glm::mat4& world, glm::vec2 screen) {
    // The inverse of the matrix's 2D part; a node squashed flat has no inside.
    const float a = world[0][0], b = world[0][1], c = world[1][0], d = world[1][1];
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return glm::vec2(INFINITY);
    const glm::vec2 p = screen - glm::vec2(world[3]);
    // At scale 2 without rotation det is 4, so 10 pixels from the origin become 20 / 4 = 5 local
    // units.
    return glm::vec2(d * p.x - c * p.y, a * p.y - b * p.x) / det;
}

}  // namespace engine
