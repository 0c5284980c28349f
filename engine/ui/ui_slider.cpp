/*
 * Turns pointer positions into a value and the value into anchors. A press or drag goes through
 * SetFromPointer, which maps the position along the node's own rect onto the range and passes it
 * to SetValue. The value is stored and shown by SetValueWithoutNotify, and the listeners are
 * called afterwards, so they find the slider already up to date.
 */
#include "engine/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_kind.h"

namespace engine {

void UiSlider::OnEnable() {
    ShowValue();
}

void UiSlider::SetValueWithoutNotify(float value) {
    // std::clamp needs its bounds in order, and MinValue may be the larger one: with 10 and 0, a
    // press a quarter of the way along gives 10 + 0.25 * -10 = 7.5.
    const float lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
    value = std::clamp(value, lo, hi);
    if (WholeNumbers) value = std::round(value);
    value_ = value;
    ShowValue();
}

void UiSlider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping and snapping, so a drag that stays within one whole number is
    // silent.
    if (value_ == before) return;
    // A copy, so that a listener may change the listeners.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(value_);
}

float UiSlider::NormalizedValue() const {
    const float range = MaxValue - MinValue;
    // In a reversed range both differences are negative, so the fraction still runs from 0 to 1.
    return range == 0 ? 0.0f : std::clamp((value_ - MinValue) / range, 0.0f, 1.0f);
}

void UiSlider::AddValueListener(std::function<void(float)> listener) {
    listeners_.push_back(std::move(listener));
}

void UiSlider::RemoveAllValueListeners() {
    listeners_.clear();
}

bool UiSlider::IsInteractable() const {
    return Interactable && GroupsAllowInteraction(GetNode());
}

void UiSlider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event.Position);
}

void UiSlider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.Position);
}

void UiSlider::SetFromPointer(glm::vec2 screen) {
    const auto* rect = static_cast<const RectTransform*>(FirstOfKind(GetNode(), UiKind::Rect));
    if (!rect || !IsInteractable()) return;
    const UiRect track = rect->LocalRect();
    if (track.Size().x <= 0) return;
    const float t = (rect->ScreenToLocal(screen).x - track.Min.x) / track.Size().x;
    SetValue(MinValue + std::clamp(t, 0.0f, 1.0f) * (MaxValue - MinValue));
}

void UiSlider::ShowValue() {
    const float t = NormalizedValue();
    if (RectTransform* fill = FillRect.Get()) {
        fill->AnchorMin = {0, 0};
        fill->AnchorMax = {t, 1};
    }
    if (RectTransform* handle = HandleRect.Get()) {
        handle->AnchorMin = {t, 0};
        handle->AnchorMax = {t, 1};
    }
}

}  // namespace engine
