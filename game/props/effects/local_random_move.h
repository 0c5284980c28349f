#pragma once
// Sways its node to and fro along a random line about where it started (a butterfly, a leaf).
#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace engine {
class Random;
}

namespace game {

class LocalRandomMove : public engine::Component {
public:
    // Drawn at start: the line, the swing speed (degrees per second), how far it swings.
    glm::vec3 Direction{1, 0, 0};
    float Speed = 90;
    float Amplitude = 0.1f;
    float Phase = 0;  // degrees
    glm::vec3 StartPosition{0.0f};

    void Start() override;
    void Update() override;

    // Draws the line (x and y from -1 to 1, normalised), a whole speed from 90 to 179 and an
    // amplitude from 0.1 to 0.3.
    void Draw(engine::Random& random);
};

}  // namespace game
