/*
 * Drives two scale effects with sequences that start when the component is enabled and advance by
 * frame time. SleepFX runs one endless pulse per mark, while Huxi waits, grows its node and then
 * settles into a sine.
 */
#include "game/characters/sleep_effects.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/global_parameter_helpers.h"

namespace game {

void SleepFX::OnEnable() {
    StartSequence("Zloop", Zloop());
}

engine::Sequence SleepFX::Zloop() {
    // A node with fewer than three children simply pulses those it has.
    for (size_t i = 0; i < 3 && i < GetNode().ChildCount(); ++i) {
        StartSequence("loop", Loop(GetNode().Child(i)));
        if (i < 2) co_await engine::Wait(MarkDelay);
    }
}

engine::Sequence SleepFX::Loop(engine::Handle<engine::Node> mark) {
    float sign = 1, s = 0;
    for (;;) {
        engine::Node* node = mark.Get();
        if (!node) co_return;
        s += GetWorld().Time().DeltaTime * sign;
        // The direction is part of the test. At 1.003 the pulse turns down, and if the next frame
        // gives 0.997, still above 0.99, a test of the limit alone would turn it up again.
        if ((sign > 0 && s > 0.99f) || (sign < 0 && s < 0.01f)) sign = -sign;
        SetGlobalScale(*node, glm::vec3(s));
        co_await engine::NextFrame();
    }
}

void Huxi::OnEnable() {
    StartSequence("huxi", Breathe());
}

engine::Sequence Huxi::Breathe() {
    co_await engine::Wait(4);
    float counter = 0;
    while (counter < 1) {
        const float dt = GetWorld().Time().DeltaTime;
        // Growth is added to the present scale, about 1 in total, so a node starting at 0 arrives
        // near 1, where the sine below begins.
        GetNode().SetLocalScale(GetNode().LocalScale() + glm::vec3(dt));
        counter += dt;
        co_await engine::NextFrame();
    }
    // Restarting at 0 makes the sine begin at scale 1. From here the scale is set outright,
    // between 0.9 and 1.1, whatever it was before.
    counter = 0;
    for (;;) {
        GetNode().SetLocalScale(glm::vec3(1 + 0.1f * std::sin(counter)));
        counter += GetWorld().Time().DeltaTime;
        co_await engine::NextFrame();
    }
}

namespace {
const bool registered = [] {
    engine::RegisterComponent<SleepFX>("SleepFX", [](auto&) {});
    return engine::RegisterComponent<Huxi>("Huxi", [](auto&) {});
}();
}  // namespace

}  // namespace game
