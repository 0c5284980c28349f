#pragma once
// The graphics of a canvas in the order they are drawn (depth-first through the tree, the
// components of a node in their order), each with what the nodes above it say: the alpha of the
// canvas groups, whether presses may land on it, and the masks it is clipped to. Drawing walks
// them forwards; hit tests walk them backwards, so the top-most graphic is hit first.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class UiGraphic;

struct UiElement {
    UiGraphic* Graphic = nullptr;
    // Its node's rect in the node's local units.
    UiRect Rect;
    float Alpha = 1.0f;
    // No canvas group above lets presses through.
    bool BlocksRaycasts = true;
    // The masks above, in screen pixels (y up); only when Clipped.
    bool Clipped = false;
    UiRect Clip;
};

// Appends the enabled graphics on active nodes below `canvas` (its own node included) that
// have a RectTransform, in drawing order.
void CollectUiElements(const Canvas& canvas, std::vector<UiElement>& out);
// The top-most graphic below `canvas` that takes presses (a raycast target that no canvas group
// lets presses through) and has `screen` on its rect inside every mask above; null when none.
UiGraphic* TopUiGraphicAt(const Canvas& canvas, glm::vec2 screen);

}  // namespace engine
