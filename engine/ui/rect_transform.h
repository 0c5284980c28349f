#pragma once
// Where a UI node sits inside its parent's rectangle: anchors (fractions of the parent rect),
// a pivot (fraction of its own rect), the anchored position of the pivot from the anchors, and a
// size delta added to the anchors' span. The node's own local position, rotation and scale stay
// the truth for where it is drawn: the anchored position is read from the local position, and
// when the parent rect or the anchors change the node is moved so that its anchored position
// stays put (a corner-anchored button stays in its corner when the screen is resized).
// Units are canvas units (reference pixels); the canvas maps them to the screen.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class RectTransform : public Component {
public:
    // Fractions of the parent rect; equal anchors pin a point, different ones stretch.
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    // Fraction of the own rect that sits at the node's origin (rotation and scale turn about it).
    glm::vec2 Pivot{0.5f};
    // The rect's size minus the anchors' span of the parent rect.
    glm::vec2 SizeDelta{100.0f};

    // The pivot's position relative to the anchor point (the anchors' rectangle at the pivot's
    // fractions, in the parent's local units).
    glm::vec2 AnchoredPosition() const;
    // Moves the node so that its pivot sits `position` from the anchor point.
    void SetAnchoredPosition(glm::vec2 position);

    // The rect's size in local units: the parent size times the anchors' span, plus SizeDelta.
    glm::vec2 Size() const;
    // The rect in the node's local space (the pivot at the origin).
    UiRect LocalRect() const;
    // The same, given the parent's rect (walks down the tree pass it along).
    UiRect LocalRectIn(const UiRect& parentRect) const;
    // The rect of the parent node's RectTransform in the parent's local space; a node with no
    // RectTransform above it has an empty rect at its parent's origin.
    UiRect ParentRect() const;
    // The RectTransform on the parent node, or null.
    RectTransform* ParentTransform() const;

    // The rect's corners through the node's world matrix (bottom-left, bottom-right, top-right,
    // top-left): screen pixels from the bottom-left for nodes under a canvas.
    void WorldCorners(glm::vec2 corners[4]) const;
    // A screen point (pixels from the bottom-left) in the node's local space.
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    // True when the screen point lies on the rect.
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // Keeps the anchored position when the parent rect, the anchors or the pivot changed since
    // the node was last placed; the canvas runs it over its tree before drawing and hit tests.
    void Refresh() const;
    // The same, given the parent's rect.
    void Refresh(const UiRect& parentRect) const;

private:
    // Where the anchors pointed when the node was last placed, and under which parent.
    mutable glm::vec2 anchorPoint_{0.0f};
    mutable Handle<Node> placedUnder_;
    mutable bool placed_ = false;
};

// A screen point in the local space of a node with world matrix `world`, for flat UI nodes.
glm::vec2 ScreenToLocal(const glm::mat4& world, glm::vec2 screen);

}  // namespace engine
