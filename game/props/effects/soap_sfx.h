#pragma once
// The soap lathers while it is held: a looping lather sound that follows it and bubbles that
// keep coming; let go, the sound stops and the last bubbles float away.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/props/effects/looping_sound.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class SoapSFX : public engine::Component {
public:
    static constexpr int Lather = 28;

    engine::Handle<engine::ParticleEmitter> Particle;

    void Update() override;
    void OnDisable() override { loop_.Stop(GetWorld()); }
    void OnDestroy() override { loop_.Stop(GetWorld()); }
    bool Playing() const { return loop_.Playing(); }

private:
    LoopingSound loop_;
};

}  // namespace game
