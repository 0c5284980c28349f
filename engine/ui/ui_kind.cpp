#include "engine/ui/ui_kind.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

uint8_t UiKindOf(const Component& component) {
    // Keyed by the type's identity (should a type have two, each gets the same answer). A short
    // list beats a hash here: a UI tree holds a handful of types, seen first and so found first;
    // a type found far down moves a step up.
    static std::vector<std::pair<const std::type_info*, uint8_t>> kinds;
    const std::type_info* type = &typeid(component);
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i].first != type) continue;
        if (i < 8) return kinds[i].second;
        std::swap(kinds[i], kinds[i - 1]);
        return kinds[i - 1].second;
    }
    const Component* c = &component;
    uint8_t kind = 0;
    if (dynamic_cast<const RectTransform*>(c)) kind |= UiKind::Rect;
    if (dynamic_cast<const CanvasGroup*>(c)) kind |= UiKind::Group;
    if (dynamic_cast<const RectMask*>(c)) kind |= UiKind::Mask;
    if (dynamic_cast<const UiGraphic*>(c)) kind |= UiKind::Graphic;
    if (dynamic_cast<const IPointerPressHandler*>(c)) kind |= UiKind::PressHandler;
    if (dynamic_cast<const IPointerClickHandler*>(c)) kind |= UiKind::ClickHandler;
    if (dynamic_cast<const IDragHandler*>(c)) kind |= UiKind::DragHandler;
    if (dynamic_cast<const IScrollHandler*>(c)) kind |= UiKind::ScrollHandler;
    kinds.push_back({type, kind});
    return kind;
}

Component* FirstOfKind(const Node& node, uint8_t kind) {
    for (const auto& c : node.Components()) {
        if (UiKindOf(*c) & kind) return c.get();
    }
    return nullptr;
}

}  // namespace engine
