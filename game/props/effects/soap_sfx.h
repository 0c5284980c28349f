#pragma once
// The soap lathers while it is held: a looping lather sound that follows it and bubbles that
// keep coming; let go, the sound stops and the last bubbles float away.
#include "engine/core/object.h"
#include "game/props/effects/tool_sounds.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class SoapSFX : public ToolSound {
public:
    static constexpr int Lather = 28;

    engine::Handle<engine::ParticleEmitter> Particle;

    void Update() override;

protected:
    bool Wanted() override;
    int Sound() const override { return Lather; }
};

}  // namespace game
