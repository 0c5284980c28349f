/*
 * Steps a World by hand in fixed 0.1 s ticks and reads back particle counts and bounds, so that
 * running out, stopping and seeded randomness are checked without drawing or a real clock.
 */
#include "engine/render/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"

namespace engine {
namespace {

TEST(ParticleEmitter, BurstRunsOutAndLoopsKeepGoingUntilStopped) {
    World world;
    auto* puff = world.CreateNode("puff")->AddComponent<ParticleEmitter>();
    puff->Burst = 10;
    puff->Lifetime = 0.5f;
    puff->LifetimeJitter = 0;
    world.Step(0.1f);
    EXPECT_EQ(puff->ParticleCount(), 10u);
    // With no jitter the burst dies at 0.5 s; these steps bring the total to 0.7 s.
    for (int i = 0; i < 6; ++i) world.Step(0.1f);
    EXPECT_EQ(puff->ParticleCount(), 0u);
    EXPECT_FALSE(puff->IsPlaying());

    auto* drops = world.CreateNode("drops")->AddComponent<ParticleEmitter>();
    drops->Burst = 0;
    drops->Rate = 20;
    drops->Loop = true;
    for (int i = 0; i < 50; ++i) world.Step(0.1f);
    EXPECT_GT(drops->ParticleCount(), 5u);
    drops->Stop();
    for (int i = 0; i < 20; ++i) world.Step(0.1f);
    EXPECT_EQ(drops->ParticleCount(), 0u);
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    auto positions = [] {
        World world;
        // Seeded before the emitter exists, so no random draw can come from an unseeded state.
        world.Random().Seed(42);
        auto* stars = world.CreateNode("stars")->AddComponent<ParticleEmitter>();
        stars->Gravity = {0, -2};
        world.Step(0.1f);
        world.Step(0.1f);
        glm::vec2 min, max;
        stars->WorldBounds(min, max);
        return std::pair(min, max);
    };
    EXPECT_EQ(positions(), positions());
}

}  // namespace
}  // namespace engine
