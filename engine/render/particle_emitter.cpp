/*
 * Simulates particles in world space and draws each as a spinning, tinted quad. Play opens
 * emission and spawns the burst; Update then adds births by rate, moves the living and erases
 * those past their life, while WorldBounds and Emit only read the result. Once births have
 * stopped, the particles left keep moving until they age out.
 */
#include "engine/render/particle_emitter.h"
#include "engine/content/registry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/render/sprite_library.h"

namespace engine {

void ParticleEmitter::Start() {
    if (PlayOnStart) Play();
}

// Living particles are kept, so playing again adds a burst on top of them.
void ParticleEmitter::Play() {
    emitting_ = true;
    emitTime_ = 0;
    rateCarry_ = 0;
    Spawn(Burst);
    if (Rate <= 0 && !Loop) emitting_ = false;  // a burst is all there is
}

// Positions are fixed in world space at birth, so particles don't follow a node that moves later.
// At 2000 living particles further births are dropped, not postponed.
void ParticleEmitter::Spawn(int count) {
    Random& random = GetWorld().Random();
    const glm::vec2 origin = glm::vec2(GetNode().WorldPosition());
    for (int i = 0; i < count && particles_.size() < 2000; ++i) {
        // The draws run in the order written, inside the braces too; adding or moving one changes
        // the later values of a replay.
        const float angle = glm::radians(random.Range(AngleMin, AngleMax));
        const float speed = random.Range(SpeedMin, SpeedMax);
        const glm::vec2 offset{random.Range(-0.5f, 0.5f) * SpawnBox.x,
                               random.Range(-0.5f, 0.5f) * SpawnBox.y};
        // Life is at least 0.05 seconds, whatever the jitter, so Emit never divides by zero.
        particles_.push_back(
            {origin + offset, glm::vec2(std::cos(angle), std::sin(angle)) * speed, 0,
             std::max(0.05f, Lifetime + random.Range(-LifetimeJitter, LifetimeJitter)),
             random.Range(0.0f, 360.0f), random.Range(SpinMin, SpinMax)});
    }
}

void ParticleEmitter::Update() {
    const float dt = GetWorld().Time().DeltaTime;
    if (emitting_) {
        emitTime_ += dt;
        if (Rate > 0) {
            // The fraction of a birth is carried over: at rate 40 and steps of 0.0625 s the sum is
            // 2.5, so 2 are born and 0.5 stays, then 3 are born.
            rateCarry_ += Rate * dt;
            const int n = int(rateCarry_);
            rateCarry_ -= float(n);
            Spawn(n);
        }
        if (!Loop && emitTime_ >= Duration) emitting_ = false;
    }
    for (Particle& p : particles_) {
        p.Age += dt;
        p.Velocity += Gravity * dt;
        p.Position += p.Velocity * dt;
        p.Angle += p.Spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.Age >= p.Life; });
}

bool ParticleEmitter::WorldBounds(glm::vec2& min, glm::vec2& max) const {
    if (particles_.empty()) return false;
    // A full size covers any spin: a quad's corner lies about 0.71 of its size from the centre
    // (half of it times the root of 2).
    const float pad = std::max(SizeStart, SizeEnd);
    min = glm::vec2(INFINITY);
    max = glm::vec2(-INFINITY);
    for (const Particle& p : particles_) {
        min = glm::min(min, p.Position - pad);
        max = glm::max(max, p.Position + pad);
    }
    return true;
}

void ParticleEmitter::Emit(const DrawContext& context) const {
    const SpriteAsset* asset =
        Sprite.empty() ? nullptr : GetWorld().Service<SpriteLibrary>().Get(Sprite);
    const TextureId texture = asset ? asset->Texture : 0;
    const float z = GetNode().WorldPosition().z;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.Age / p.Life, 0.0f, 1.0f);
        glm::vec4 color = glm::mix(ColorStart, ColorEnd, t);
        if (AffectedByLight) color *= glm::vec4(glm::vec3(context.Light), 1.0f);
        const float half = glm::mix(SizeStart, SizeEnd, t) * 0.5f;
        const float a = glm::radians(p.Angle);
        // ay is ax turned a quarter counter-clockwise. At angle 0 and half 0.3 the corners run
        // counter-clockwise from (-0.3, -0.3), and v is 1 at the bottom because texture rows run
        // downwards.
        const glm::vec2 ax = glm::vec2(std::cos(a), std::sin(a)) * half,
                        ay = glm::vec2(-ax.y, ax.x);
        glm::vec2 corners[4];
        const glm::vec2 local[4] = {-ax - ay, ax - ay, ax + ay, -ax + ay};
        for (int i = 0; i < 4; ++i) corners[i] = context.ToPixels({p.Position + local[i], z});
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        context.List.AddQuad(texture, corners, uvs, color);
    }
}

namespace {
// Exists for the side effect of its initialiser, which registers the type and its fields by name;
// running state such as particles_ is left out.
const bool registered = RegisterComponent<ParticleEmitter>("ParticleEmitter", [](auto& type) {
    using P = ParticleEmitter;
    type.Field("Sprite", &P::Sprite)
        .Field("Burst", &P::Burst)
        .Field("Rate", &P::Rate)
        .Field("Loop", &P::Loop)
        .Field("Duration", &P::Duration)
        .Field("Lifetime", &P::Lifetime)
        .Field("LifetimeJitter", &P::LifetimeJitter)
        .Field("SpeedMin", &P::SpeedMin)
        .Field("SpeedMax", &P::SpeedMax)
        .Field("AngleMin", &P::AngleMin)
        .Field("AngleMax", &P::AngleMax)
        .Field("Gravity", &P::Gravity)
        .Field("SizeStart", &P::SizeStart)
        .Field("SizeEnd", &P::SizeEnd)
        .Field("SpinMin", &P::SpinMin)
        .Field("SpinMax", &P::SpinMax)
        .Field("ColorStart", &P::ColorStart)
        .Field("ColorEnd", &P::ColorEnd)
        .Field("SpawnBox", &P::SpawnBox)
        .Field("PlayOnStart", &P::PlayOnStart)
        .Field("SortingLayer", &P::SortingLayer)
        .Field("OrderInLayer", &P::OrderInLayer)
        .Field("AffectedByLight", &P::AffectedByLight);
});
}  // namespace

}  // namespace engine
