#pragma once
// The title's start button: a tap enters the long scene without saving anything. It listens to
// the TouchControl of a touchable object, or to the UiButton on its node.
#include "engine/core/component.h"

namespace game {

class OpenSceneStartGame : public engine::Component {
public:
    static constexpr int StartSound = 8;

    // Registers OnClick with its TouchControl or UiButton.
    void Start() override;
    // Unless a scene change runs: the start sound and LoadingCtrl::LoadScene(1).
    void OnClick();
};

}  // namespace game
