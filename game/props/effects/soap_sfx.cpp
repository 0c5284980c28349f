/*
 * Adds bubbles to a ToolSound: being held decides both what Wanted answers and whether the emitter
 * runs.
 */
#include "game/props/effects/soap_sfx.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/particle_emitter.h"
#include "game/props/effects/prop_state.h"

namespace game {

bool SoapSFX::Wanted() {
    return Held(GetNode());
}

void SoapSFX::Update() {
    // Called before the emitter check, so the base's update still runs when no emitter is set.
    ToolSound::Update();
    const bool held = Held(GetNode());
    engine::ParticleEmitter* bubbles = Particle.Get();
    if (!bubbles) return;
    // Loop remembers the last state, so Play and Stop are called only when holding begins or ends.
    if (held && !bubbles->Loop) {
        bubbles->Loop = true;
        bubbles->Play();
    } else if (!held && bubbles->Loop) {
        bubbles->Loop = false;  // what is out runs its course
        bubbles->Stop();
    }
}

namespace {
const bool registered = engine::RegisterComponent<SoapSFX>(
    "SoapSFX", [](auto& type) { type.Field("Particle", &SoapSFX::Particle); });
}  // namespace

}  // namespace game
