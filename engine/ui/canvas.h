#pragma once
// A screen-space canvas drawn over the room: the root of a UI tree. Its rect is the screen in
// canvas units: the screen scaled so that the reference resolution fills it, matched to the
// screen's width, its height or a blend of both. Its node is put at the screen's centre and
// scaled by the scale factor, so every UI node's world matrix maps canvas units to screen pixels
// (from the bottom-left, y up, like the input).
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    // The screen size the UI is authored for, in canvas units.
    glm::vec2 ReferenceResolution{1920.0f, 1080.0f};
    // 0 scales with the screen's width, 1 with its height; between, a blend of the two.
    float MatchWidthOrHeight = 0.5f;
    // Canvases draw in ascending order (and are hit in descending order); ties by creation.
    int SortOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Delivers this frame's pointer events if nothing has yet.
    void Update() override;

    // Canvas units to screen pixels for a screen of `screen` pixels.
    float ScaleFactorFor(glm::vec2 screen) const;
    // The scale factor of the last layout (1 before the first).
    float ScaleFactor() const { return scaleFactor_; }
    // Fits the canvas to a screen of `screen` pixels and keeps every active RectTransform below
    // in its anchors (see RectTransform::Refresh). Makes the canvas's RectTransform if missing.
    void Layout(glm::ivec2 screen);
    // The canvas's own RectTransform, or null before the first layout if it has none.
    RectTransform* Rect() const;

private:
    float scaleFactor_ = 1.0f;
    bool warnedNotRoot_ = false;
};

}  // namespace engine
