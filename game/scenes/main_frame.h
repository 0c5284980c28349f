#pragma once
// The game's frame around the rooms: title, navigation bar, home button. Here: what the camera
// and the input ask of it.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class Main : public engine::Component {
public:
    static engine::Handle<Main> Instance;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.Get() == this) Instance.Reset();
    }

    // Whether the camera may be dragged now (not while the title or a cover is up).
    bool CanCameraMove() const { return cameraMayMove_; }
    void SetCameraMayMove(bool may) { cameraMayMove_ = may; }

private:
    bool cameraMayMove_ = true;
};

}  // namespace game
