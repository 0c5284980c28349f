// The engine core's hot paths: stepping many sequences, instantiating, and world transforms.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

using namespace engine;

struct Holder : Component {};

Sequence Forever() {
    for (;;) co_await NextFrame();
}

Sequence Sleeper() {
    for (;;) co_await Wait(0.5f);
}

// One frame stepping N live timed sequences (half resume every frame, half are waiting).
void BM_StepSequences(benchmark::State& state) {
    World world;
    Node* node = world.CreateNode("n");
    Holder* holder = node->AddComponent<Holder>();
    for (int i = 0; i < state.range(0); ++i)
        holder->StartSequence("s", i % 2 ? Forever() : Sleeper());
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["sequences"] = double(world.Sequences().RunningCount());
}
BENCHMARK(BM_StepSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Moving the root of an N-node tree (a chain of 10-node branches) and reading every world position.
void BM_WorldTransforms(benchmark::State& state) {
    World world;
    Node* root = world.CreateNode("root");
    std::vector<Node*> nodes{root};
    for (int i = 1; i < state.range(0); ++i) {
        Node* parent = nodes[(i % 10 == 0) ? 0 : i - 1];
        Node* n = world.CreateNode("n", parent);
        n->SetLocalPosition({0.1f, 0.2f, 0});
        n->SetLocalEulerZ(3);
        nodes.push_back(n);
    }
    float x = 0;
    for (auto _ : state) {
        root->SetLocalPosition({x += 0.01f, 0, 50});
        float sum = 0;
        for (Node* n : nodes) sum += n->WorldPosition().x;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WorldTransforms)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
