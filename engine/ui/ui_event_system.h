#pragma once
// Pointer events for the UI. Once a frame it takes the Input's fingers and the mouse, finds the
// top-most UI graphic under each (canvases by sort order, graphics by drawing order, skipping
// what canvas groups let through and what masks hide), and sends press, release, click and drag
// events to the handlers above it (pointer_handlers.h). Every finger is a pointer of its own.
// It also tells the game which pointers are on the UI: a press that lands on the UI does not
// reach the room.
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class UiEventSystem : public WorldService {
public:
    // The pointer id of the mouse (fingers have ids from 0), the one it plays under as a finger.
    static constexpr int MousePointerId = Input::MouseFingerId;

    explicit UiEventSystem(World& world) : world_(world) {}

    // Screen pixels a pressed pointer moves before it starts a drag.
    float DragThreshold = 10.0f;

    // Takes this frame's pointers from the Input and sends their events. Runs once a frame:
    // later calls in the same frame return at once. Canvases call it from their Update and the
    // queries below call it too, so the UI has heard the frame's pointers before anyone asks.
    void Process();
    // True when the pointer (a finger id, or MousePointerId) is on a UI graphic that takes
    // presses this frame, or is held after a press that landed on one; the game leaves such
    // pointers out of the room. False for a pointer not seen this frame.
    bool IsPointerOverUi(int pointerId = MousePointerId);
    // True when this frame's wheel turned over a UI graphic (the nearest scroll handler above it
    // heard it); the room leaves such a turn alone.
    bool IsWheelOverUi();
    // The node of the top-most graphic that takes presses at a screen point, or null; lays
    // the canvases out first.
    Node* Raycast(glm::vec2 screen);

private:
    struct Pointer {
        glm::vec2 Position{0.0f};
        glm::vec2 PressPosition{0.0f};
        bool Pressed = false;
        bool Dragging = false;
        bool PressOnUi = false;
        bool Released = false;  // lifted this frame; forgotten next frame
        bool OverUi = false;    // the answer for this frame
        Handle<Node> PressTarget;
        Handle<Node> DragTarget;
    };

    Node* Hit(glm::vec2 screen);
    PointerEvent EventFor(int id, const Pointer& pointer, glm::vec2 delta, Node* hit) const;
    void Press(int id, Pointer& pointer, glm::vec2 position);
    void Move(int id, Pointer& pointer, glm::vec2 position);
    void Release(int id, Pointer& pointer, glm::vec2 position, bool cancelled);

    World& world_;
    std::unordered_map<int, Pointer> pointers_;
    bool wheelOverUi_ = false;
    long long processedFrame_ = -1;
};

}  // namespace engine
