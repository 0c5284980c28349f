#pragma once
// The scene loading service. Here: the flag that keeps touches out while a scene changes.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class LoadingCtrl : public engine::Component {
public:
    static engine::Handle<LoadingCtrl> Instance;
    // A scene change is running.
    bool Loading = false;
    int CurrentScene = 0;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.Get() == this) Instance.Reset();
    }
};

}  // namespace game
