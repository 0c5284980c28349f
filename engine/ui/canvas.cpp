#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_canvases.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_kind.h"

namespace engine {

void Canvas::OnEnable() {
    GetWorld().Service<UiCanvases>().Add(*this);
}

void Canvas::OnDisable() {
    GetWorld().Service<UiCanvases>().Remove(*this);
}

void Canvas::Update() {
    GetWorld().Service<UiEventSystem>().Process();
}

float Canvas::ScaleFactorFor(glm::vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0)
        return 1.0f;
    // Blended in log space, so that a screen twice as wide and half as tall as the reference
    // keeps scale 1 at an even match.
    const float byWidth = std::log2(screen.x / ReferenceResolution.x);
    const float byHeight = std::log2(screen.y / ReferenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(MatchWidthOrHeight, 0.0f, 1.0f));
}

RectTransform* Canvas::Rect() const {
    return static_cast<RectTransform*>(FirstOfKind(GetNode(), UiKind::Rect));
}

namespace {

// Top-down, so that each rect is worked out once from its parent's.
void RefreshActiveTree(const Node& node, const UiRect& rect) {
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        UiRect childRect;
        if (const auto* r = static_cast<const RectTransform*>(FirstOfKind(*child, UiKind::Rect))) {
            r->Refresh(rect);
            childRect = r->LocalRectIn(rect);
        }
        RefreshActiveTree(*child, childRect);
    }
}

}  // namespace

void Canvas::Layout(glm::ivec2 screen) {
    Node& node = GetNode();
    if (node.Parent() && !warnedNotRoot_) {
        Log::Warning("the canvas on '{}' is not on a root node; it is placed as if it were",
                     node.Name);
        warnedNotRoot_ = true;
    }
    scaleFactor_ = ScaleFactorFor(glm::vec2(screen));
    RectTransform* rect = Rect();
    if (!rect) rect = node.AddComponent<RectTransform>();
    rect->AnchorMin = rect->AnchorMax = glm::vec2(0.0f);
    rect->Pivot = glm::vec2(0.5f);
    rect->SizeDelta = glm::vec2(screen) / scaleFactor_;
    // Set only what changed, so that a still screen leaves world matrices cached.
    const glm::vec3 centre(glm::vec2(screen) * 0.5f, 0.0f), scale(scaleFactor_, scaleFactor_, 1);
    if (node.LocalPosition() != centre) node.SetLocalPosition(centre);
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
    if (node.LocalRotation() != glm::quat(1, 0, 0, 0)) node.SetLocalRotation(glm::quat(1, 0, 0, 0));
    RefreshActiveTree(node, rect->LocalRectIn({}));
}

}  // namespace engine
