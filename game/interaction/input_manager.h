#pragma once
// Turns fingers (touch mode) or the mouse (mouse mode) into touch, drag, release and click on the
// object under them, and scrolls the room when the press drags empty space or a click-only
// object, or when a carried object nears a screen edge.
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

    // true: every finger on its own; false: the primary mouse button.
    bool TouchMode = true;

    // Mouse mode.
    bool InSelection = false;
    glm::vec2 LastScreenPosition{0.0f};
    engine::Handle<TouchControl> SelectedObject;
    float ClickingTime = 0;
    bool UpdateCamera = false;

    // Touch mode: one record per finger that is down.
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
    void MouseStep();
    // Every new press first closes the expression panel when it lands far from it.
    void CloseFarEmotePanel(glm::vec2 screenPosition);
    bool ScrollsInsteadOfGrabbing(const TouchControl* picked) const;
    bool HeldByAnother(const TouchControl* object, const TouchInfo* self) const;
    void EdgeScroll(const TouchInfo& info);
    glm::vec3 Game(glm::vec2 screen);
    bool mouseOnUi_ = false;  // the mouse press landed on the UI
};

}  // namespace game
