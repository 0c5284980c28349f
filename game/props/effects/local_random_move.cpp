/*
 * Start draws a random swing and takes the node's local position as its centre; Update then sets
 * the node to the centre plus a sine offset. Each position is worked out from the stored centre,
 * so errors do not add up over time.
 */
#include "game/props/effects/local_random_move.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace game {

void LocalRandomMove::Draw(engine::Random& random) {
    glm::vec3 d(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0);
    // A zero vector has no direction to normalise, so the x axis stands in.
    Direction = glm::length(d) > 0 ? glm::normalize(d) : glm::vec3(1, 0, 0);
    Speed = float(random.Range(90, 180));
    Amplitude = random.Range(0.1f, 0.3f);
}

void LocalRandomMove::Start() {
    Draw(GetWorld().Random());
    StartPosition = GetNode().LocalPosition();
}

void LocalRandomMove::Update() {
    // The phase follows game time, so the sway keeps its pace at any frame rate.
    Phase = std::fmod(Phase + Speed * GetWorld().Time().DeltaTime, 360.0f);
    // With amplitude 0.2, phase 30 puts the node 0.1 along the line.
    GetNode().SetLocalPosition(StartPosition +
                               Direction * Amplitude * std::sin(glm::radians(Phase)));
}

namespace {
const bool registered = engine::RegisterComponent<LocalRandomMove>("LocalRandomMove", [](auto&) {});
}  // namespace

}  // namespace game
