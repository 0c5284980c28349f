#pragma once
// Anything drawn on a canvas: images, texts, and later skeletons. A graphic draws itself within
// the RectTransform of its node, in tree order, and presses land on it within that rect.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class RectTransform;
class UiDrawContext;

class UiGraphic : public Component {
public:
    glm::vec4 Color{1.0f};
    // Presses can land on it (and so stay off the room).
    bool RaycastTarget = true;
    // Multiplies Color when drawn; a button shows its state here, leaving Color to the game.
    glm::vec4 Tint{1.0f};

    // The RectTransform of its node, or null (then it is neither drawn nor hit).
    RectTransform* Rect() const;
    // Color times Tint.
    glm::vec4 DrawColor() const { return Color * Tint; }
    // Adds its triangles in its node's local units, within context.Rect.
    virtual void Emit(UiDrawContext& context) = 0;
};

}  // namespace engine
