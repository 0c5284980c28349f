#pragma once
// A prop that puffs fog while it is held: one puff at a time drifting sideways and rising, or,
// spread wide, a burst of quicker puffs flying out in a fan. Each puff fades as it lives.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class Node;
}

namespace game {

class SpreaderControl : public MavuFunction {
public:
    static constexpr float Life = 2.0f, WideLife = 1.0f;
    static constexpr float Drift = 3.0f, WideSpeed = 5.0f;  // units per second
    static constexpr float RiseGain = 0.1f;                 // rise speed gained per second

    std::vector<std::string> Fogs;  // puff pictures, one picked at random for each puff
    bool Right = false;             // drifts right rather than left
    bool WideSpread = false;

    struct Puff {
        engine::Handle<engine::Node> Node;
        float Life = 0, FullLife = 0, Rise = 0;
        glm::vec3 Direction{0.0f};
    };
    std::vector<Puff> Puffs;  // oldest first

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Sequence Emitter();
    void MakePuff();
};

}  // namespace game
