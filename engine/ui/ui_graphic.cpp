/*
 * Finds a graphic's RectTransform by kind bits; the first one on the node wins.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_kind.h"

namespace engine {

RectTransform* UiGraphic::Rect() const {
    return static_cast<RectTransform*>(FirstOfKind(GetNode(), UiKind::Rect));
}

}  // namespace engine
