#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::FingerDown(int fingerId, glm::vec2 position) {
    // A finger comes down on the screen; a press reported past its edge is taken at the edge.
    // It may move off the screen afterwards (edge scrolling follows it there).
    position = glm::clamp(position, glm::vec2(0), glm::vec2(screenSize_ - 1));
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.Id == fingerId; });
    if (it != fingers_.end() && !it->Lifted) {
        it->Position = position;  // a second down without an up: treat as a move
        return;
    }
    fingers_.push_back({fingerId, position, position});
}

void Input::FingerMove(int fingerId, glm::vec2 position) {
    for (Finger& f : fingers_) {
        if (f.Id == fingerId && !f.Lifted) f.Position = position;
    }
}

void Input::FingerUp(int fingerId) {
    for (Finger& f : fingers_) {
        if (f.Id == fingerId) f.Lifted = true;
    }
}

void Input::CancelFingers() {
    for (Finger& f : fingers_) {
        f.Lifted = true;
        f.Cancelled = true;
    }
    MouseButton(false);
}

void Input::MouseMove(glm::vec2 position) {
    mousePosition_ = position;
}

void Input::MouseButton(bool down) {
    const bool last = buttonChanges_.empty() ? mouseHeld_ : buttonChanges_.back();
    if (down != last) buttonChanges_.push_back(down);
}

void Input::KeyPressed(std::string name) {
    keysPending_.push_back(std::move(name));
}

void Input::MouseWheel(glm::vec2 notches) {
    wheelPending_ += notches;
}

void Input::BeginFrame() {
    touches_.clear();
    std::vector<Finger> kept;
    for (Finger& f : fingers_) {
        Touch t{f.Id, f.Position, TouchPhase::Stationary};
        if (f.New) {
            // A finger that came down and went up between two frames still shows as a press;
            // it ends on the next frame.
            t.Phase = TouchPhase::Began;
            f.New = false;
        } else if (f.Lifted) {
            t.Phase = f.Cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else if (f.Position != f.LastFramePosition) {
            t.Phase = TouchPhase::Moved;
        }
        f.LastFramePosition = f.Position;
        touches_.push_back(t);
        if (t.Phase != TouchPhase::Ended && t.Phase != TouchPhase::Canceled) kept.push_back(f);
    }
    fingers_ = std::move(kept);

    // One button change a frame, so a click faster than a frame is still a press and a release.
    mouseDownThisFrame_ = mouseUpThisFrame_ = false;
    if (!buttonChanges_.empty()) {
        mouseHeld_ = buttonChanges_.front();
        (mouseHeld_ ? mouseDownThisFrame_ : mouseUpThisFrame_) = true;
        buttonChanges_.erase(buttonChanges_.begin());
    }
    mouseTouch_.reset();
    if (mouseDownThisFrame_) {
        mouseTouch_ = Touch{MouseFingerId, mousePosition_, TouchPhase::Began};
    } else if (mouseUpThisFrame_) {
        mouseTouch_ = Touch{MouseFingerId, mousePosition_, TouchPhase::Ended};
    } else if (mouseHeld_) {
        mouseTouch_ = Touch{
            MouseFingerId, mousePosition_,
            mousePosition_ != mouseLastFramePosition_ ? TouchPhase::Moved : TouchPhase::Stationary};
    }
    mouseLastFramePosition_ = mousePosition_;
    wheel_ = wheelPending_ * wheelSensitivity_;
    wheelPending_ = glm::vec2(0.0f);
    keys_ = std::move(keysPending_);
    keysPending_.clear();
}

bool Input::KeyDown(std::string_view name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

}  // namespace engine
