#pragma once
// A small particle effect: puffs, stars, drops, ripples, sleep marks. Particles are born in
// bursts or at a steady rate, move with a start speed and gravity, and grow, shrink, fade and
// spin over their life. Random values come from the world's generator, so runs replay exactly.
#include <string>
#include <vector>

#include "engine/render/render_world.h"

namespace engine {

class ParticleEmitter : public Renderer2D {
public:
    std::string Sprite;     // picture of one particle
    int Burst = 8;          // particles born when it starts playing
    float Rate = 0;         // particles per second while playing (0: bursts only)
    bool Loop = false;      // keeps emitting until stopped
    float Duration = 1;     // seconds it emits for when not looping
    float Lifetime = 0.8f;  // seconds each particle lives
    float LifetimeJitter = 0.2f;
    float SpeedMin = 0.5f, SpeedMax = 1.5f;  // world units per second
    float AngleMin = 0, AngleMax = 360;      // direction of travel, degrees (0 is +x)
    glm::vec2 Gravity{0.0f};
    float SizeStart = 0.4f, SizeEnd = 0.6f;  // world units
    float SpinMin = 0, SpinMax = 0;          // degrees per second
    glm::vec4 ColorStart{1.0f}, ColorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec2 SpawnBox{0.0f};  // particles are born anywhere in this box around the node
    bool PlayOnStart = true;

    void Start() override;
    void Update() override;

    void Play();
    // Stops emitting; the living particles run out.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }

    bool WorldBounds(glm::vec2& min, glm::vec2& max) const override;
    void Emit(const DrawContext& context) const override;

private:
    struct Particle {
        glm::vec2 Position, Velocity;
        float Age, Life, Angle, Spin;
    };
    void Spawn(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0;
    float rateCarry_ = 0;
};

}  // namespace engine
