#pragma once
// What the player did this frame: fingers, the mouse and keys, in screen pixels from the
// bottom-left corner, y up. The app fills it from SDL events or from a script before each frame;
// game code reads it through World::Service<Input>().
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;  // the mouse is Input::MouseFingerId
    glm::vec2 Position{0.0f};
    TouchPhase Phase = TouchPhase::Began;
};

class Input : public WorldService {
public:
    // The finger id the mouse plays under (fingers are numbered from 0); the UI's mouse pointer.
    static constexpr int MouseFingerId = -1;

    explicit Input(World&) {}

    // --- filled by the app before each frame --------------------------------------------------
    // Puts a finger down (on the screen: a press past its edge is taken at the edge), moves it or
    // lifts it; the phases of the next frame follow from these.
    void FingerDown(int fingerId, glm::vec2 position);
    void FingerMove(int fingerId, glm::vec2 position);
    void FingerUp(int fingerId);
    // Lifts every finger as cancelled (the window lost focus).
    void CancelFingers();
    void MouseMove(glm::vec2 position);
    void MouseButton(bool down);
    // The wheel (or a two-finger touchpad scroll) turned by `notches`: y up is away from the
    // player, x right; fractions come from smooth wheels and touchpads.
    void MouseWheel(glm::vec2 notches);
    // The player's scroll sensitivity: every wheel turn is scaled by it (1 unless set).
    void SetWheelSensitivity(float sensitivity) { wheelSensitivity_ = sensitivity; }
    void KeyPressed(std::string name);
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
    // Whether this machine has a touch screen (fingers are then the primary pointer).
    void SetTouchSupported(bool supported) { touchSupported_ = supported; }
    // Whether keys meant for developers are seen (--debug-keys).
    void SetDebugKeys(bool on) { debugKeys_ = on; }
    // Turns what came in since the last frame into this frame's touches and button states.
    void BeginFrame();

    // --- read by the game -------------------------------------------------------------------
    // Touches of this frame, in the order their fingers first came down.
    const std::vector<Touch>& Touches() const { return touches_; }
    glm::vec2 MousePosition() const { return mousePosition_; }
    bool MouseButtonDown() const { return mouseDownThisFrame_; }  // pressed this frame
    bool MouseButtonHeld() const { return mouseHeld_; }
    bool MouseButtonUp() const { return mouseUpThisFrame_; }  // released this frame
    // The primary button as one more finger (MouseFingerId): Began in the frame it is pressed,
    // Moved or Stationary while held, Ended in the frame it is released; none while it is up.
    const std::optional<Touch>& MouseTouch() const { return mouseTouch_; }
    // The wheel's turn this frame, at the mouse position, scaled by the player's sensitivity.
    glm::vec2 WheelDelta() const { return wheel_; }
    // True when the named key (SDL key name, e.g. "P", "L", "Escape") was pressed this frame.
    bool KeyDown(std::string_view name) const;
    // KeyDown for a key meant for developers: false unless debug keys are on, so a child at the
    // keyboard cannot reach it.
    bool DebugKeyDown(std::string_view name) const { return debugKeys_ && KeyDown(name); }
    glm::ivec2 ScreenSize() const { return screenSize_; }
    bool TouchSupported() const { return touchSupported_; }

private:
    struct Finger {
        int Id;
        glm::vec2 Position;
        glm::vec2 LastFramePosition;
        bool New = true;      // not yet reported
        bool Lifted = false;  // up since the last frame
        bool Cancelled = false;
    };
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 mouseLastFramePosition_{0.0f};
    std::optional<Touch> mouseTouch_;
    bool mouseHeld_ = false;
    std::vector<bool> buttonChanges_;  // presses (true) and releases not yet reported
    bool mouseDownThisFrame_ = false;
    bool mouseUpThisFrame_ = false;
    glm::vec2 wheelPending_{0.0f};
    glm::vec2 wheel_{0.0f};
    float wheelSensitivity_ = 1.0f;
    std::vector<std::string> keysPending_;
    std::vector<std::string> keys_;
    glm::ivec2 screenSize_{1280, 720};
    bool touchSupported_ = false;
    bool debugKeys_ = false;
};

}  // namespace engine
