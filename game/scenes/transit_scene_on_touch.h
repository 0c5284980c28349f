#pragma once
// Makes a touchable object an exit: a tap leaves the room, saving it, for another scene.
#include "engine/core/component.h"

namespace game {

class TransitSceneOnTouch : public engine::Component {
public:
    static constexpr int ExitSound = 80;

    // The scene to go to, 1 to 4.
    int SceneIndex = 1;

    // Registers SwitchScene with its TouchControl.
    void Start() override;
    // Unless a scene change runs: the exit sound and LoadingCtrl::LoadSceneFromScene.
    void SwitchScene();
};

}  // namespace game
