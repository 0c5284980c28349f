#pragma once
// The flying saucer over the meadow: a tap brings it down 2.5 units with its lights on, the next
// takes it back up with them off. Taps while it moves are ignored.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class Node;
}

namespace game {

class UFOcontrol : public MavuFunction {
public:
    static constexpr int Sound = 42;
    static constexpr float Drop = 2.5f;
    static constexpr float MoveSeconds = 2.0f;

    // --- authored --------------------------------------------------------------------------
    std::vector<engine::Handle<engine::Node>> Lights;

    // --- run time --------------------------------------------------------------------------
    bool OnTop = true;
    bool Moving = false;
    // Where it hovers on top: its place at start.
    glm::vec3 TopPos{0.0f};

    void Start() override;

    // The tap.
    void Interact();
    // Puts it at once on top or down, as the room was left.
    void SetDown(bool down);

private:
    engine::Sequence Move();
    // Ends on top or down, with its lights on exactly when down.
    void Place(bool down);
    void SetLights(bool on);
};

}  // namespace game
