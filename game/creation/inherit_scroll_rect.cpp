/*
 * Keeps _isScrolling in step with the base scroll view: both drag handlers let the base act first
 * and then copy its IsDragging() answer.
 */
#include "game/creation/inherit_scroll_rect.h"

#include "engine/content/registry.h"

namespace game {

void InheritScrollRect::OnBeginDrag(const engine::PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    _isScrolling = IsDragging();
}

void InheritScrollRect::OnEndDrag(const engine::PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    _isScrolling = IsDragging();
}

void InheritScrollRect::OnDisable() {
    ScrollView::OnDisable();
    // Cleared outright, so a strip hidden in mid-drag does not come back marked as scrolling.
    _isScrolling = false;
}

namespace {
const bool registered = engine::RegisterComponent<InheritScrollRect>("InheritScrollRect");
}  // namespace

}  // namespace game
