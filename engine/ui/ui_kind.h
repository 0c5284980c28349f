#pragma once
// What a component is to the UI (rect transform, canvas group, mask, graphic, pointer handler),
// worked out once per component type: walks of the UI tree ask it of every component every
// frame, and a failed dynamic cast of a class with several bases costs a string compare per base.
#include <cstdint>

namespace engine {

class Component;
class Node;

namespace UiKind {
constexpr uint8_t Rect = 1;             // RectTransform
constexpr uint8_t Group = 2;            // CanvasGroup
constexpr uint8_t Mask = 4;             // RectMask
constexpr uint8_t Graphic = 8;          // UiGraphic
constexpr uint8_t PressHandler = 16;    // IPointerPressHandler
constexpr uint8_t ClickHandler = 32;    // IPointerClickHandler
constexpr uint8_t DragHandler = 64;     // IDragHandler
constexpr uint8_t ScrollHandler = 128;  // IScrollHandler
}  // namespace UiKind

// The UiKind bits of the component's type. Main loop only.
uint8_t UiKindOf(const Component& component);
// The first component of `node` with any of the `kind` bits, or null.
Component* FirstOfKind(const Node& node, uint8_t kind);

}  // namespace engine
