// A room's per-frame costs: building the long scene's frame, picking under a finger, and one
// frame of updates for many objects standing still.
#include <benchmark/benchmark.h>

#include "../tests/game/interaction/room_fixture.h"
#include "engine/render/recording_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace {

using game::testing::Room;

// 500 sprites spread along the 414-unit street in the three sorting layers, camera at the centre.
void BM_DrawLongScene(benchmark::State& state) {
    engine::World world;
    engine::RenderWorld& render = world.Service<engine::RenderWorld>();
    render.SetViewportSize({1280, 720});
    engine::RecordingBackend backend({1280, 720});
    engine::SpriteLibrary& sprites = world.Service<engine::SpriteLibrary>();
    for (int i = 0; i < 8; ++i) sprites.Put("s" + std::to_string(i), {engine::TextureId(i + 1), {1.0f + i, 1.5f}});
    engine::Node* cam = world.CreateNode("camera");
    cam->SetWorldPosition({0, 5.4f, 0});
    auto* camera = cam->AddComponent<engine::Camera>();
    for (int i = 0; i < 500; ++i) {
        engine::Node* n = world.CreateNode("sprite");
        n->SetWorldPosition({-207.0f + 414.0f * float(i) / 500, float(i % 11), 50});
        auto* s = n->AddComponent<engine::SpriteRenderer>();
        s->Sprite = "s" + std::to_string(i % 8);
        s->SortingLayer = engine::SortingLayer(i % 3);
        s->OrderInLayer = (i * 7919) % 3000 - 1500;
    }
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        render.BuildFrame(*camera, list);
        backend.BeginFrame({0, 0, 0, 1});
        backend.Submit(list);
        backend.EndFrame();
    }
    state.counters["drawn"] = double(render.LastDrawnCount());
}
BENCHMARK(BM_DrawLongScene)->Unit(benchmark::kMicrosecond);

// The input manager's pick among N touchable objects, many of them overlapping the finger.
void BM_PickUnderFinger(benchmark::State& state) {
    Room room;
    for (int i = 0; i < state.range(0); ++i) {
        room.Prop("prop", {-200.0f + 400.0f * float(i) / float(state.range(0)) + (i % 5) * 0.2f, 1.0f + (i % 7)}, true, i);
    }
    for (int i = 0; i < 8; ++i) room.Prop("stack", {0.1f * i, 5}, true, 100 + i);
    const glm::vec2 finger = room.Screen({0.3f, 5});
    for (auto _ : state) benchmark::DoNotOptimize(room.manager->Pick(finger));
}
BENCHMARK(BM_PickUnderFinger)->Arg(500)->Unit(benchmark::kMicrosecond);

// One frame of Update for N interactive objects standing still.
void BM_FrameUpdate(benchmark::State& state) {
    Room room;
    for (int i = 0; i < state.range(0); ++i) room.Prop("prop", {-200.0f + 0.8f * i, 1.0f + (i % 7)}, true, i);
    room.Frame();
    for (auto _ : state) room.Frame();
}
BENCHMARK(BM_FrameUpdate)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
