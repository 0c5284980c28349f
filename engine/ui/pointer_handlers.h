#pragma once
// Pointer events and the interfaces through which UI components hear them. A component takes an
// event by deriving from the interface next to Component; the event system sends each event to
// the nearest node, from the one under the pointer up, that has an enabled handler of its kind.
#include <glm/glm.hpp>

namespace engine {

class Node;

struct PointerEvent {
    // A finger id, or UiEventSystem::MousePointerId.
    int PointerId = 0;
    // Screen pixels from the bottom-left, y up.
    glm::vec2 Position{0.0f};
    // Movement since this pointer's previous event.
    glm::vec2 Delta{0.0f};
    // Where the press began.
    glm::vec2 PressPosition{0.0f};
    // The UI node under the pointer, or null.
    Node* Hit = nullptr;
    // For a scroll: the wheel's turn this frame (Input::WheelDelta).
    glm::vec2 ScrollDelta{0.0f};
};

// Press and release. The release goes to the node that took the press, wherever the pointer is;
// a drag that another node takes over releases it early, with no click.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
};

// A press released over the node that took it, before any drag took it over.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Dragging: chosen at the press; begins once the pointer has moved the drag threshold.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // At the press, before any drag (a scroll view stops gliding here).
    virtual void OnPotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    // Every frame the dragging pointer moves, from the frame the drag begins.
    virtual void OnDrag(const PointerEvent& event) = 0;
    // At the release (or when the pointer is cancelled).
    virtual void OnEndDrag(const PointerEvent& event) {}
};

// The mouse wheel or a touchpad scroll while the pointer is over the node.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace engine
