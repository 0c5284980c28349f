// One frame of a room full of animated characters: each skeleton advanced, posed and meshed,
// and the meshes built into renderer commands (recorded, not rasterised).
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/recording_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace {

void BM_DrawCharacters(benchmark::State& state) {
    const int count = int(state.range(0));
    engine::World world;
    engine::RenderWorld& render = world.Service<engine::RenderWorld>();
    render.SetViewportSize({1920, 1080});
    engine::RecordingBackend backend({1920, 1080});
    engine::TextureId nextTexture = 1;
    world.Service<engine::SpriteLibrary>().SetLoader([&](const std::string&) {
        auto asset = std::make_unique<engine::SpriteAsset>();
        asset->Texture = nextTexture++;
        return asset;
    });
    engine::Node* eye = world.CreateNode("camera");
    eye->SetWorldPosition({0, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    for (int i = 0; i < count; ++i) {
        engine::Node* node = world.CreateNode("character");
        node->SetWorldPosition({-9.0f + 18.0f * float(i) / float(count), -3.0f + float(i % 3), 50});
        node->SetLocalScale({i % 2 ? -1.0f : 1.0f, 1, 1});
        auto* character = node->AddComponent<engine::SkeletonRenderer>();
        character->SkeletonDataPath = "characters/human.json";
        character->Load();
        // Dressed as one of the village people, as the room shows them.
        character->GetSkeleton()->SetSkin(i % 2 ? "luren" : "baixuegongzhu");
        engine::AnimationState& animations = *character->GetAnimationState();
        // Legs, a hand and a face moving at once, each character at its own phase.
        animations.SetAnimation(3, i % 2 ? "Sit" : "Stand", true);
        animations.SetAnimation(2, "RightHandRaise", true);
        animations.SetAnimation(10, "JinBi", true);
        animations.Update(0.037f * float(i));
    }
    engine::DrawList list;
    for (auto _ : state) {
        world.Step(1.0f / 60);
        list.Clear();
        render.BuildFrame(*camera, list);
        backend.BeginFrame({0, 0, 0, 1});
        backend.Submit(list);
        backend.EndFrame();
    }
    state.counters["drawn"] = double(render.LastDrawnCount());
    state.counters["triangles"] = double(list.Indices.size() / 3);
    state.counters["batches"] = double(list.Batches.size());
}
BENCHMARK(BM_DrawCharacters)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
