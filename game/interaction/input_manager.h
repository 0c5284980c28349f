#pragma once
// Turns fingers and the mouse into touch, drag, release and click on the object under them, and
// scrolls the room when the press drags empty space or a click-only object, or when a carried
// object nears a screen edge. The game is played on desktops as well as touch screens, so the
// mouse plays as one more finger, read together with the fingers whatever the machine has: the
// same grab by time or by a move of more than a pixel, the same edge scroll.
#include <map>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/input.h"

namespace game {

class TouchControl;

class InputManager : public engine::Component {
public:
    static engine::Handle<InputManager> Instance;

    static constexpr float TapTime = 0.15f;         // a release before this is a click
    static constexpr float DragStartPixels = 1.0f;  // a faster first move grabs at once

    // true: the first finger down is the primary pointer (a touch screen); false: the mouse.
    // Set from the machine when the manager is created.
    bool TouchMode = true;

    // One record per finger that is down, the mouse (engine::Input::MouseFingerId) among them.
    struct TouchInfo {
        engine::Handle<TouchControl> SelectedObject;
        bool InSelection = false;
        engine::Touch MyTouch;
        glm::vec2 LastScreenPosition{0.0f};
        bool UpdateCamera = false;
        float ClickingTime = 0;
        // This press does nothing more until its finger lifts: the object it pressed is held by
        // another finger, refused to be picked up, or is gone.
        bool Inert = false;
        // The held object is in an edge zone and the room scrolls with it.
        bool EdgeScrolling = false;
    };
    std::map<int, TouchInfo> Touches;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The primary pointer's position: screen pixels, or a game position with `world`.
    glm::vec3 GetTouchPosition(int id, bool world);
    // Releases every held object once (a scene change is starting), so each is put down on its
    // base before the room is saved; the fingers do nothing more until they lift.
    void ReleaseAll();
    // The touchable object under a screen point, by draw order.
    TouchControl* Pick(glm::vec2 screen);

private:
    void TouchStep(TouchInfo& info);
    void BeginPress(TouchInfo& info);
    void Release(TouchInfo& info);
    // Every new press first closes the expression panel when it lands far from it.
    void CloseFarEmotePanel(glm::vec2 screenPosition);
    bool ScrollsInsteadOfGrabbing(const TouchControl* picked) const;
    bool HeldByAnother(const TouchControl* object, const TouchInfo* self) const;
    void EdgeScroll(TouchInfo& info);
    void EndEdgeScroll(TouchInfo& info);
    glm::vec3 Game(glm::vec2 screen);
};

}  // namespace game
