/*
 * Moves a content rect along one axis of a viewport by drag, wheel, glide or spring. The pointer
 * handlers place the content directly, while Update measures its speed during a drag and spends
 * that speed once the drag is over. ComputeBounds puts both rects in the viewport's units, and
 * Overshoot turns them into the signed correction that brings the content back to rest. That
 * correction is added to the content's anchored position, which works because the content is the
 * viewport's child and shares its units.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_kind.h"

namespace engine {
namespace {

// Pulling the content past an end moves it less and less: never more than the view's width.
float RubberBand(float overshoot, float viewSize) {
    const float pull = 0.55f;
    // In a view of 400, an overshoot of 100 gives 22000 / 455, about 48. The sign is kept, and the
    // result nears 400 however long the pull.
    return overshoot * pull * viewSize / (viewSize + pull * std::abs(overshoot));
}

// A critically damped spring from `current` to `target`, taking about `smoothTime` seconds;
// `velocity` is carried from frame to frame. It never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any x from 0 up, so one long frame cannot
    // make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    const float next = target + (change + temp) * decay;
    // True when the step crossed the target from either side: going from 0 to 10, a next of 11
    // makes both tests true; going from 10 to 0, a next of -1 makes both false.
    if ((target > current) == (next > target)) {
        velocity = 0;
        return target;
    }
    return next;
}

}  // namespace

RectTransform* ScrollView::ViewRect() const {
    return Viewport ? Viewport.Get()
                    : static_cast<RectTransform*>(FirstOfKind(GetNode(), UiKind::Rect));
}

bool ScrollView::ComputeBounds(Bounds& bounds) const {
    const RectTransform* view = ViewRect();
    // On false the bounds are left unset, so callers must return before reading them.
    if (!view || !Content) return false;
    const UiRect viewRect = view->LocalRect();
    glm::vec2 corners[4];
    Content->WorldCorners(corners);
    // The corners come in world space. Taking the least and greatest of all four keeps lo and hi
    // in order even when the content is turned or mirrored.
    const glm::mat4 toView = glm::inverse(view->GetNode().WorldMatrix());
    float lo = INFINITY, hi = -INFINITY;
    for (const glm::vec2& c : corners) {
        const float x = (toView * glm::vec4(c, 0, 1))[Axis()];
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    bounds = {viewRect.Min[Axis()], viewRect.Max[Axis()], lo, hi};
    return true;
}

float ScrollView::Overshoot(const Bounds& b) const {
    float lo = b.ContentMin, hi = b.ContentMax;
    const float room = (b.ViewMax - b.ViewMin) - (hi - lo);
    // Narrow content is widened to the view's width around its pivot, so one rest position
    // remains. With a view of 0..400, content at 0..300 and pivot 0.5, room is 100, the span
    // becomes -50..350 and the result is +50, which centres it.
    if (room > 0) {
        const float pivot = Content->Pivot[Axis()];
        lo -= room * pivot;
        hi += room * (1 - pivot);
    }
    if (lo > b.ViewMin) return b.ViewMin - lo;
    if (hi < b.ViewMax) return b.ViewMax - hi;
    return 0;
}

float ScrollView::ContentX() const {
    return Content->AnchoredPosition()[Axis()];
}

void ScrollView::SetContentX(float x) {
    glm::vec2 position = Content->AnchoredPosition();
    position[Axis()] = x;
    Content->SetAnchoredPosition(position);
}

float ScrollView::HorizontalNormalizedPosition() const {
    Bounds b;
    if (!ComputeBounds(b)) return 0;
    const float hidden = (b.ContentMax - b.ContentMin) - (b.ViewMax - b.ViewMin);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0) return b.ViewMin > b.ContentMin ? 1.0f : 0.0f;
    return (b.ViewMin - b.ContentMin) / hidden;
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    Bounds b;
    if (!ComputeBounds(b)) return;
    const float hidden = (b.ContentMax - b.ContentMin) - (b.ViewMax - b.ViewMin);
    // With a view of 0..400 and content 1000 wide, hidden is 600, so position 0.25 wants the
    // content's edge at -150.
    const float wantedMin = b.ViewMin - position * std::max(0.0f, hidden);
    SetContentX(ContentX() + wantedMin - b.ContentMin);
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    // A second finger landing during a drag must not wipe the speed being measured for the first.
    if (!dragging_) velocity_ = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const RectTransform* view = ViewRect();
    if (dragging_ || !view || !Content) return;
    dragging_ = true;
    dragPointer_ = event.PointerId;
    // Taken where the drag begins, not at the press, so the travel spent reaching the drag
    // threshold is not added to the content's movement.
    pointerStart_ = view->ScreenToLocal(event.Position)[Axis()];
    contentStart_ = ContentX();
    velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const RectTransform* view = ViewRect();
    Bounds b;
    if (!dragging_ || event.PointerId != dragPointer_ || !view || !ComputeBounds(b)) return;
    const float current = ContentX();
    float x = contentStart_ + view->ScreenToLocal(event.Position)[Axis()] - pointerStart_;
    // The overshoot where the finger would put the content.
    const float shift = x - current;
    const float overshoot =
        Overshoot({b.ViewMin, b.ViewMax, b.ContentMin + shift, b.ContentMax + shift});
    // Adding overshoot alone would put the content exactly at its end; subtracting the softened
    // part leaves it that far out. In a view of 400, a finger 100 past the end leaves the content
    // about 48 past it.
    if (MovementType == Movement::Elastic && overshoot != 0)
        x += overshoot - RubberBand(overshoot, b.ViewMax - b.ViewMin);
    else if (MovementType == Movement::Clamped)
        x += overshoot;
    SetContentX(x);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // The speed is kept here, for Update to glide or spring with.
    if (event.PointerId == dragPointer_) dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Bounds b;
    if (dragging_ || ScrollSensitivity == 0 || !ComputeBounds(b)) return;
    const glm::vec2 d = event.ScrollDelta;
    // A horizontal view takes an upright wheel too; a sideways touchpad scroll runs the other
    // way round (scrolling right brings the right-hand content in).
    const float turn = Vertical ? -d.y : (std::abs(d.x) > std::abs(d.y) ? -d.x : d.y);
    float shift = turn * WheelStep * ScrollSensitivity;
    if (MovementType != Movement::Unrestricted) {
        // With a view ending at 400 and content ending at 450, a shift of -120 would end it at
        // 330; the overshoot of 70 cuts the shift to -50.
        const float overshoot =
            Overshoot({b.ViewMin, b.ViewMax, b.ContentMin + shift, b.ContentMax + shift});
        // Never past an end; content already out springs back by itself.
        if (Overshoot(b) == 0) shift += overshoot;
    }
    velocity_ = 0;
    wheelTime_ = WheelSettle;
    if (shift != 0) SetContentX(ContentX() + shift);
}

void ScrollView::OnDisable() {
    wheelTime_ = 0;
    dragging_ = false;
    velocity_ = 0;
    // The content may be moved while disabled, so the first Update afterwards must not read a
    // speed from the old position.
    hasPrevious_ = false;
}

void ScrollView::Update() {
    // Runs first so that a drag or wheel turn of this frame has already moved the content when its
    // position is read below.
    GetWorld().Service<UiEventSystem>().Process();
    const float dt = GetWorld().Time().DeltaTime;
    wheelTime_ = std::max(0.0f, wheelTime_ - dt);
    Bounds b;
    if (dt <= 0 || !ComputeBounds(b)) return;
    const float start = ContentX();
    float x = start;
    if (dragging_) {
        // The speed follows the dragged content, smoothed over a few frames.
        if (Inertia && hasPrevious_) {
            const float speed = (x - previousX_) / dt;
            // At a dt of 0.02 the speed closes a fifth of the gap each frame. A finger held still
            // pulls it towards 0, so a pause before the release takes the glide away.
            velocity_ += (speed - velocity_) * std::min(1.0f, dt * 10);
        }
    } else {
        const float overshoot = Overshoot(b);
        // Comes before the glide, so content that glides past an end hands its speed to the
        // spring, which also works with Inertia off.
        if (MovementType == Movement::Elastic && overshoot != 0) {
            const float target = x + overshoot;
            x = SmoothDamp(x, target, velocity_, Elasticity, dt);
            if (std::abs(target - x) < 0.01f) {  // the spring only nears its end: finish it
                x = target;
                velocity_ = 0;
            }
        } else if (Inertia && velocity_ != 0) {
            // The power makes the loss independent of frame rate: two steps of half a second keep
            // about 0.367 each, together 0.135.
            velocity_ *= std::pow(DecelerationRate, dt);
            if (std::abs(velocity_) < 1) velocity_ = 0;
            x += velocity_ * dt;
        } else {
            velocity_ = 0;
        }
        if (MovementType == Movement::Clamped) {
            // Also catches content left outside with no glide running, such as after a resize:
            // shift is then 0 and left alone brings it in.
            const float shift = x - start;
            const float left =
                Overshoot({b.ViewMin, b.ViewMax, b.ContentMin + shift, b.ContentMax + shift});
            if (left != 0) {
                x += left;
                velocity_ = 0;
            }
        }
        if (x != start) SetContentX(x);
    }
    // Stored outside drags too, so that a new drag measures its first speed from the last frame.
    previousX_ = x;
    hasPrevious_ = true;
}

}  // namespace engine
