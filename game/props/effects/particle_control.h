#pragma once
// A tap turns its particles on (with a twinkling loop) or off (the loop stops and the particles
// run out); it starts off.
#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

class ParticleControl : public MavuFunction {
public:
    static constexpr int LoopSound = 29;

    engine::Handle<engine::ParticleEmitter> ParticleSystem;
    engine::Handle<engine::Node> Loop;  // the loop sound while on

    void Start() override;
    void OnDestroy() override;
    void OnClick();
    bool On() const;
};

}  // namespace game
