#pragma once
// A scroll view, horizontal unless Vertical is set: its content rect follows a dragging pointer
// inside the viewport, glides on after the release and slows down, and either springs back when
// pulled past an end (elastic), stops at the ends (clamped) or goes anywhere (unrestricted). The
// mouse wheel and touchpad scrolls move it too, never past an end unless unrestricted. Put a
// RectMask on the viewport to clip the content, and a graphic on the scroll view so that drags
// between items land on it. The content is a child of the viewport.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> Content;
    // Null: the scroll view's own rect.
    Handle<RectTransform> Viewport;
    Movement MovementType = Movement::Elastic;
    // Scrolls along y instead of x (the horizontal position and velocity then read along y).
    bool Vertical = false;
    // Seconds the content takes (roughly) to spring back inside.
    float Elasticity = 0.1f;
    // The content glides on after a release.
    bool Inertia = true;
    // The share of its speed the gliding content keeps after one second.
    float DecelerationRate = 0.135f;
    // How far one notch of the wheel moves the content: ScrollSensitivity × WheelStep units of
    // the viewport. 0 keeps the wheel out.
    float ScrollSensitivity = 1;
    float WheelStep = 120;
    // Seconds after the last turn during which the wheel still counts as scrolling.
    static constexpr float WheelSettle = 0.2f;

    // Glides, springs back or clamps the content; hears this frame's pointers first.
    void Update() override;
    void OnDisable() override;

    // The content's speed along its axis in the viewport's units a second; positive moves it
    // right (up), towards its start (its end, for a vertical view).
    float Velocity() const { return velocity_; }
    void SetVelocity(float velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = 0; }
    bool IsDragging() const { return dragging_; }
    // The wheel moved the content within the last WheelSettle seconds.
    bool IsWheelScrolling() const { return wheelTime_ > 0; }
    // 0 with the content's left edge at the viewport's left, 1 with its right edge at the
    // viewport's right.
    float HorizontalNormalizedPosition() const;
    // Moves the content to a normalized position (not clamped).
    void SetHorizontalNormalizedPosition(float position);

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    // A wheel turned down (or a touchpad scrolled right) shows what lies further on.
    void OnScroll(const PointerEvent& event) override;

private:
    // Left and right (bottom and top) of the viewport and of the content, in the viewport's
    // local units.
    struct Bounds {
        float ViewMin, ViewMax, ContentMin, ContentMax;
    };
    RectTransform* ViewRect() const;
    bool ComputeBounds(Bounds& bounds) const;
    // How far the content must move along x to rest inside the bounds; 0 when it does. Content
    // narrower than the view rests by its pivot.
    float Overshoot(const Bounds& bounds) const;
    int Axis() const { return Vertical ? 1 : 0; }
    float ContentX() const;
    void SetContentX(float x);

    float velocity_ = 0;
    bool dragging_ = false;
    int dragPointer_ = 0;
    // Along the axis:
    float pointerStart_ = 0;  // viewport position where the drag began
    float contentStart_ = 0;  // content position where the drag began
    float previousX_ = 0;     // content position at the last Update
    bool hasPrevious_ = false;
    float wheelTime_ = 0;  // seconds the wheel still counts as scrolling
};

}  // namespace engine
