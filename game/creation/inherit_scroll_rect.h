#pragma once
// The selection strip's scroll view, telling whether the player is dragging it now.
#include "engine/ui/scroll_view.h"

namespace game {

class InheritScrollRect : public engine::ScrollView {
public:
    // Set when a drag of the strip begins, cleared when it ends.
    bool _isScrolling = false;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnDisable() override;
};

}  // namespace game
