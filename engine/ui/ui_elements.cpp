/*
 * Walks a canvas's node tree twice over by the same rules: Collect goes forwards and lists
 * graphics in drawing order, TopAt goes backwards and stops at the first one under a point. Both
 * call Enter on each node they visit, which folds its groups and mask into an Inherited passed
 * down by value, so siblings do not see each other's changes. The two orders must stay mirrored,
 * or presses miss what is drawn on top.
 */
#include "engine/ui/ui_elements.h"

#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_kind.h"

namespace engine {
namespace {

// What the nodes above pass down.
struct Inherited {
    float Alpha = 1.0f;
    bool BlocksRaycasts = true;
    bool Clipped = false;
    UiRect Clip;
    UiRect ParentRect;  // empty under a node without a RectTransform
};

// The box around all four transformed corners, so a turned rect gets a box larger than itself: a
// square from -1 to 1 turned by 45 degrees gives about -1.41 to 1.41.
UiRect ScreenBox(const glm::mat4& m, const UiRect& r) {
    const glm::vec2 local[4] = {r.Min, {r.Max.x, r.Min.y}, r.Max, {r.Min.x, r.Max.y}};
    UiRect box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec2& c : local) {
        const glm::vec2 p(m * glm::vec4(c, 0, 1));
        box.Min = glm::min(box.Min, p);
        box.Max = glm::max(box.Max, p);
    }
    return box;
}

// Takes in what `node` says to itself and to the nodes below: its canvas groups and mask.
// Returns whether it has a RectTransform (and its rect in `rect`).
bool Enter(const Node& node, Inherited& state, UiRect& rect) {
    const RectTransform* transform = nullptr;
    bool masked = false;
    for (const auto& component : node.Components()) {
        const Component* c = component.get();
        const uint8_t kind = UiKindOf(*c);
        if (kind & UiKind::Rect) {
            if (!transform) transform = static_cast<const RectTransform*>(c);
        } else if (kind & UiKind::Group) {
            const auto* group = static_cast<const CanvasGroup*>(c);
            if (!group->Enabled()) continue;
            // Drops only the alpha and raycast state from above; clipping stays. With 0.5 from
            // above and a group alpha of 0.5 the result is 0.25, or 0.5 when the parents are
            // ignored.
            if (group->IgnoreParentGroups) {
                state.Alpha = 1.0f;
                state.BlocksRaycasts = true;
            }
            state.Alpha *= group->Alpha;
            state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts;
        } else if (kind & UiKind::Mask) {
            masked = masked || c->Enabled();
        }
    }
    // Reads the parent's rect before replacing it; a node without a RectTransform hands an empty
    // one down.
    rect = transform ? transform->LocalRectIn(state.ParentRect) : UiRect{};
    state.ParentRect = rect;
    // The mask clips the node's own graphics too, since both walks read the state after Enter.
    if (masked && transform) {
        const UiRect box = ScreenBox(node.WorldMatrix(), rect);
        state.Clip = state.Clipped ? state.Clip.Intersect(box) : box;
        state.Clipped = true;
    }
    return transform != nullptr;
}

bool Drawable(const Component& c) {
    return c.Enabled() && !c.IsDestroying();
}

void Collect(const Node& node, Inherited state, std::vector<UiElement>& out) {
    UiRect rect;
    if (Enter(node, state, rect)) {
        for (const auto& component : node.Components()) {
            if (!(UiKindOf(*component) & UiKind::Graphic)) continue;
            auto* graphic = static_cast<UiGraphic*>(component.get());
            if (Drawable(*graphic))
                out.push_back(
                    {graphic, rect, state.Alpha, state.BlocksRaycasts, state.Clipped, state.Clip});
        }
    }
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) Collect(*child, state, out);
    }
}

// The drawing order backwards: children last to first, then the node's own graphics.
UiGraphic* TopAt(const Node& node, Inherited state, glm::vec2 screen) {
    UiRect rect;
    const bool hasRect = Enter(node, state, rect);
    if (state.Clipped && !state.Clip.Contains(screen)) return nullptr;  // all of it is hidden
    const auto& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->ActiveSelf()) continue;
        if (UiGraphic* hit = TopAt(**child, state, screen)) return hit;
    }
    // Checked after the children: a group below may ignore its parents and take presses again.
    if (!hasRect || !state.BlocksRaycasts) return nullptr;
    const auto& components = node.Components();
    for (auto c = components.rbegin(); c != components.rend(); ++c) {
        if (!(UiKindOf(**c) & UiKind::Graphic)) continue;
        auto* graphic = static_cast<UiGraphic*>(c->get());
        if (!graphic->RaycastTarget || !Drawable(*graphic)) continue;
        // Tested in local units, so a turned graphic is hit on its own shape, not its screen box.
        if (rect.Contains(ScreenToLocal(node.WorldMatrix(), screen))) return graphic;
    }
    return nullptr;
}

}  // namespace

void CollectUiElements(const Canvas& canvas, std::vector<UiElement>& out) {
    const Node& node = canvas.GetNode();
    // The walks test only ActiveSelf on the way down, so the nodes above are checked once here.
    if (node.ActiveInHierarchy()) Collect(node, {}, out);
}

UiGraphic* TopUiGraphicAt(const Canvas& canvas, glm::vec2 screen) {
    const Node& node = canvas.GetNode();
    return node.ActiveInHierarchy() ? TopAt(node, {}, screen) : nullptr;
}

}  // namespace engine
