/*
 * Turns each frame's touches, mouse and wheel into events for UI nodes. Process runs once a frame:
 * it lays the canvases out, then feeds each pointer through Press, Move and Release, which
 * hit-test the canvases and send events to handler nodes. Press picks the nodes for the press and
 * the drag, and later calls use those instead of whatever lies under the pointer. The public
 * queries call Process first, so their answers do not depend on which component updates first in
 * the frame.
 */
#include "engine/ui/ui_event_system.h"

#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_canvases.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_kind.h"

namespace engine {
namespace {

bool HasHandler(const Node& node, uint8_t kind) {
    for (const auto& c : node.Components()) {
        // Nodes are chosen by kind bits here, while Send finds handlers by cast, so a component's
        // bits must agree with the interfaces it derives from.
        if ((UiKindOf(*c) & kind) && c->IsActiveAndEnabled() && !c->IsDestroying()) return true;
    }
    return false;
}

// The nearest node from `node` up with an enabled handler of one of the kinds, or null.
Node* HandlerNode(Node* node, uint8_t kind) {
    for (Node* n = node; n; n = n->Parent()) {
        if (HasHandler(*n, kind)) return n;
    }
    return nullptr;
}

// The node that takes a press: its release and its click.
Node* PressNode(Node* node) {
    // Either kind will do, so the nearest one wins: a node that only handles clicks still takes
    // the press from a press handler further up.
    return HandlerNode(node, UiKind::PressHandler | UiKind::ClickHandler);
}

// Calls `call` on every enabled handler of the kind on `target`. The handlers are listed first,
// so that a handler adding components to the node does not upset the walk.
template <class Handler, class Call>
void Send(Node* target, Call call) {
    if (!target) return;
    std::vector<std::pair<Component*, Handler*>> handlers;
    for (const auto& c : target->Components()) {
        if (auto* h = dynamic_cast<Handler*>(c.get())) handlers.push_back({c.get(), h});
    }
    for (auto [component, handler] : handlers) {
        // Tested at the moment of each call, because a handler called earlier in this loop may
        // have disabled or destroyed this one.
        if (component->IsActiveAndEnabled() && !component->IsDestroying()) call(*handler);
    }
}

}  // namespace

void UiEventSystem::Process() {
    const long long frame = world_.Time().Frame;
    if (frame == processedFrame_) return;
    // Set before any event goes out, so a handler that asks IsPointerOverUi returns at once from
    // the nested Process instead of starting the frame again.
    processedFrame_ = frame;
    Input& input = world_.Service<Input>();
    // Hit tests below rely on the rects, so the layout has to match this frame's screen size
    // first.
    world_.Service<UiCanvases>().Layout(input.ScreenSize());
    // Released pointers live until the next frame's Process, so IsPointerOverUi can still answer
    // for a finger during the frame in which it lifts.
    for (auto it = pointers_.begin(); it != pointers_.end();)
        it = it->second.Released ? pointers_.erase(it) : std::next(it);
    for (auto& [id, pointer] : pointers_) pointer.OverUi = false;

    for (const Touch& touch : input.Touches()) {
        Pointer& pointer = pointers_[touch.FingerId];
        switch (touch.Phase) {
            case TouchPhase::Began:
                // The finger's earlier press never ended. It is cancelled at its last position, so
                // its node hears the release but gets no click.
                if (pointer.Pressed) Release(touch.FingerId, pointer, pointer.Position, true);
                Press(touch.FingerId, pointer, touch.Position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(touch.FingerId, pointer, touch.Position);
                break;
            case TouchPhase::Ended:
                // The last stretch of movement goes out before the release. If it crosses the drag
                // threshold, the drag begins here and can still take the press from a button.
                Move(touch.FingerId, pointer, touch.Position);
                Release(touch.FingerId, pointer, touch.Position, false);
                break;
            case TouchPhase::Canceled:
                Release(touch.FingerId, pointer, touch.Position, true);
                break;
        }
    }

    Pointer& mouse = pointers_[MousePointerId];
    const glm::vec2 at = input.MousePosition();
    if (input.MouseButtonDown()) {
        Press(MousePointerId, mouse, at);
    } else {
        // Moving without a press only hovers: it can still be over the UI.
        Move(MousePointerId, mouse, at);
        // A button-up with no press on record, such as one already released, is ignored.
        if (input.MouseButtonUp() && mouse.Pressed) Release(MousePointerId, mouse, at, false);
    }

    wheelOverUi_ = false;
    if (input.WheelDelta() != glm::vec2(0.0f)) {
        Node* hit = Hit(at);
        // Set by any graphic under the mouse, even when no node above it handles scrolling.
        wheelOverUi_ = hit != nullptr;
        PointerEvent event = EventFor(MousePointerId, mouse, {0, 0}, hit);
        event.ScrollDelta = input.WheelDelta();
        Send<IScrollHandler>(HandlerNode(hit, UiKind::ScrollHandler),
                             [&](IScrollHandler& h) { h.OnScroll(event); });
    }
}

bool UiEventSystem::IsWheelOverUi() {
    Process();
    return wheelOverUi_;
}

bool UiEventSystem::IsPointerOverUi(int pointerId) {
    Process();
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.OverUi;
}

Node* UiEventSystem::Raycast(glm::vec2 screen) {
    Process();
    // Process does its layout only on the first call of a frame; this one takes in changes made to
    // the UI since then.
    world_.Service<UiCanvases>().Layout(world_.Service<Input>().ScreenSize());
    return Hit(screen);
}

Node* UiEventSystem::Hit(glm::vec2 screen) {
    const std::vector<Canvas*>& canvases = world_.Service<UiCanvases>().InDrawOrder();
    // The canvas drawn last lies on top, so it is asked first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (UiGraphic* graphic = TopUiGraphicAt(**canvas, screen)) return &graphic->GetNode();
    }
    return nullptr;
}

PointerEvent UiEventSystem::EventFor(int id, const Pointer& pointer, glm::vec2 delta,
                                     Node* hit) const {
    return {id, pointer.Position, delta, pointer.PressPosition, hit};
}

void UiEventSystem::Press(int id, Pointer& pointer, glm::vec2 position) {
    Node* hit = Hit(position);
    // Wipes whatever the previous press left, including Released, which would otherwise have the
    // pointer erased in the next frame.
    pointer = Pointer{};
    pointer.Position = pointer.PressPosition = position;
    pointer.Pressed = true;
    pointer.PressOnUi = pointer.OverUi = hit != nullptr;
    pointer.PressTarget = PressNode(hit);
    // Searched separately from the press, so the two may differ: on a button inside a scroll view,
    // the button gets the press and the scroll view the drag.
    pointer.DragTarget = HandlerNode(hit, UiKind::DragHandler);
    const PointerEvent event = EventFor(id, pointer, {0, 0}, hit);
    Send<IPointerPressHandler>(pointer.PressTarget.Get(),
                               [&](IPointerPressHandler& h) { h.OnPointerDown(event); });
    Send<IDragHandler>(pointer.DragTarget.Get(),
                       [&](IDragHandler& h) { h.OnPotentialDrag(event); });
}

void UiEventSystem::Move(int id, Pointer& pointer, glm::vec2 position) {
    const glm::vec2 delta = position - pointer.Position;
    pointer.Position = position;
    Node* hit = Hit(position);
    // A press begun on the UI counts as over it until released, so dragging off a panel does not
    // start acting on what lies behind. A press begun elsewhere counts only while over a graphic.
    pointer.OverUi = hit || (pointer.Pressed && pointer.PressOnUi);
    Node* drag = pointer.DragTarget.Get();
    if (!pointer.Pressed || !drag) return;
    const PointerEvent event = EventFor(id, pointer, delta, hit);
    if (!pointer.Dragging) {
        // Measured from the press, so slow movement adds up: with a threshold of 10, moves of 3 in
        // one direction begin the drag at the fourth, at 12.
        if (glm::distance(position, pointer.PressPosition) < DragThreshold) return;
        pointer.Dragging = true;
        // A drag taken by another node (the scroll view around a button) ends the press.
        Node* press = pointer.PressTarget.Get();
        // A node that takes both press and drag keeps its press, and can still be clicked after
        // dragging if released over itself.
        if (press && press != drag) {
            Send<IPointerPressHandler>(press,
                                       [&](IPointerPressHandler& h) { h.OnPointerUp(event); });
            // With the target gone, Release sends this node neither a second OnPointerUp nor a
            // click.
            pointer.PressTarget.Reset();
        }
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnBeginDrag(event); });
    }
    // In the frame a drag begins, OnDrag follows OnBeginDrag with the same event. A pointer that
    // holds still sends nothing.
    if (delta != glm::vec2(0.0f))
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(event); });
}

void UiEventSystem::Release(int id, Pointer& pointer, glm::vec2 position, bool cancelled) {
    pointer.Position = position;
    Node* hit = Hit(position);
    pointer.OverUi = hit || (pointer.Pressed && pointer.PressOnUi);
    if (pointer.Pressed) {
        const PointerEvent event = EventFor(id, pointer, {0, 0}, hit);
        Node* press = pointer.PressTarget.Get();
        Send<IPointerPressHandler>(press, [&](IPointerPressHandler& h) { h.OnPointerUp(event); });
        // Handler nodes are compared, not the graphics hit, so pressing a button's label and
        // releasing on its background is a click. The search runs after OnPointerUp, so a handler
        // disabled there is no longer found.
        if (!cancelled && press && PressNode(hit) == press)
            Send<IPointerClickHandler>(press,
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
        // Sent on a cancel too, so every drag begun is closed; otherwise a scroll view would go on
        // believing it is dragged.
        if (pointer.Dragging) {
            Send<IDragHandler>(pointer.DragTarget.Get(),
                               [&](IDragHandler& h) { h.OnEndDrag(event); });
        }
    }
    pointer.Pressed = pointer.Dragging = false;
    pointer.PressTarget.Reset();
    pointer.DragTarget.Reset();
    pointer.Released = true;
}

}  // namespace engine
