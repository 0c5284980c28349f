#pragma once
// The light show's bear button: a press switches the show on (coloured lights fade in and sway
// about their places) or off (they fade out and come back to rest). A second press stops the
// fade and the sway at once and turns them back from where they are.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class Node;
}

namespace game {

class BearBtnControl : public MavuFunction {
public:
    static constexpr int Sound = 10;

    // --- authored --------------------------------------------------------------------------
    // The switched-on look of the button.
    engine::Handle<engine::Node> ActiveBtn;
    // Each child a light with a sprite renderer.
    engine::Handle<engine::Node> Highlights;

    // --- run time --------------------------------------------------------------------------
    bool Active = false;
    // The lights' places at rest.
    std::vector<glm::vec3> DefaultPositions;

    void Start() override;

    // The press.
    void BtnPress();
    // Shows the show on or off at once, as the room was left.
    void SetOn(bool on);

private:
    void StartLights();
    engine::Sequence SetLight(size_t i);
    engine::Sequence RandomMove(size_t i);
    engine::Node* Light(size_t i) const;
};

}  // namespace game
