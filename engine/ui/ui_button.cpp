/*
 * Counts the pointers holding a button down and turns that count, with the interactable state,
 * into a tint. Pointer events change the count and redraw the state at once, while Update repeats
 * it each frame to catch changes made elsewhere. A click reaches the listeners only if the button
 * is interactable when it arrives; Click itself skips that check.
 */
#include "engine/ui/ui_button.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_kind.h"

namespace engine {

void UiButton::OnEnable() {
    ShowState();
}

void UiButton::OnDisable() {
    presses_ = 0;
    if (UiGraphic* graphic = Target()) graphic->Tint = glm::vec4(1.0f);
}

void UiButton::Update() {
    ShowState();
}

void UiButton::AddClickListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
}

void UiButton::RemoveAllClickListeners() {
    listeners_.clear();
}

void UiButton::Click() {
    // A copy, so that a listener may change the listeners (re-binding a back button).
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

bool UiButton::IsInteractable() const {
    return Interactable && GroupsAllowInteraction(GetNode());
}

void UiButton::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    ++presses_;
    ShowState();
}

void UiButton::OnPointerUp(const PointerEvent&) {
    // A release can follow a press whose count was already cleared by disabling, so the count
    // stops at 0.
    presses_ = std::max(0, presses_ - 1);
    ShowState();
}

void UiButton::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

UiGraphic* UiButton::Target() const {
    return TargetGraphic ? TargetGraphic.Get()
                         : static_cast<UiGraphic*>(FirstOfKind(GetNode(), UiKind::Graphic));
}

void UiButton::ShowState() {
    UiGraphic* graphic = Target();
    if (!graphic) return;
    // Forgetting the presses means a button switched back on under a held finger shows as normal.
    if (!IsInteractable()) presses_ = 0;
    graphic->Tint = !IsInteractable() ? DisabledColor : IsPressed() ? PressedColor : NormalColor;
}

}  // namespace engine
