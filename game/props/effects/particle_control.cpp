/*
 * Uses the emitter's own Loop flag as the on/off state, so there is no second flag to keep in
 * step. Each OnClick flips it, then starts or stops the emitter and the sound to match, and On
 * reads it back.
 */
#include "game/props/effects/particle_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void ParticleControl::Start() {
    const game::MavuObject* object = MavuObject.Get();
    if (TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr)
        touch->AddClick(*this, [this] { OnClick(); });
    // Set to on so that the OnClick below flips it to off, through the same path as a tap.
    if (engine::ParticleEmitter* particles = ParticleSystem.Get()) particles->Loop = true;
    OnClick();  // off
}

void ParticleControl::OnDestroy() {
    // The sound was started with only a position, not tied to this node, so it is ended here.
    if (engine::Node* loop = Loop.Get()) GetWorld().Destroy(loop);
}

bool ParticleControl::On() const {
    const engine::ParticleEmitter* particles = ParticleSystem.Get();
    return particles && particles->Loop;
}

void ParticleControl::OnClick() {
    engine::ParticleEmitter* particles = ParticleSystem.Get();
    // Without an emitter there is no state to flip, so a tap makes no sound either.
    if (!particles) return;
    particles->Loop = !particles->Loop;
    if (particles->Loop) {
        particles->Play();
        if (!Loop) Loop = PlayEffect(LoopSound, false, GetNode().WorldPosition());
        return;
    }
    particles->Stop();
    if (engine::Node* loop = Loop.Get()) GetWorld().Destroy(loop);
    Loop.Reset();
}

namespace {
const bool registered = engine::RegisterComponent<ParticleControl>(
    "ParticleControl",
    [](auto& type) { type.Field("ParticleSystem", &ParticleControl::ParticleSystem); });
}  // namespace

}  // namespace game
