#pragma once
// A stand-alone starter for trying the long scene: it opens scene 1 at once, with no title, no
// loading screen and no saved objects, and drives its own navigation highlight and jumps (no
// bounces, no test of whether the camera may move). The game builds it with --test-transition.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace game {

class TestSceneTransition : public engine::Component {
public:
    static engine::Handle<TestSceneTransition> Instance;

    engine::Handle<engine::Node> NaviParent;
    std::string SelectedSprite;
    std::string UnselectSprite;
    // The scene it loaded.
    int CurrentScene = 0;
    std::array<float, 6> TargetXs{};

    // Sets Instance and the targets; survives scene changes.
    void Awake() override;
    // Loads scene 1.
    void Start() override;
    // The highlight of the button for the camera's place.
    void Update() override;
    void OnDestroy() override;

    // Builds scene `index` at once in place of the current one.
    void LoadScene(int index);
    // Puts the camera at target `jumpTarget` (0 to 5) in scene 1.
    void NaviJump(int jumpTarget);
};

}  // namespace game
