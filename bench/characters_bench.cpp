// One frame of a room full of animated characters: each skeleton advanced, posed and meshed,
// and the meshes built into renderer commands (recorded, not rasterised). The village people
// wear their skins; characters made in the editor wear their editor looks, as the room rig
// dresses them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/recording_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/creation/character_data.h"
#include "game/creation/character_look.h"

namespace {

void DrawCharacters(benchmark::State& state, bool made) {
    const int count = int(state.range(0));
    engine::Random random(7);
    std::vector<std::unique_ptr<game::CharacterLook>> looks;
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
        if (made) {
            // A random face in one of the editor's outfits, with a hat and glasses.
            game::CharacterData data;
            data.RandomizeData(random);
            data.ID_skin = 1 + i % 41;
            data.ID_maozi = 1 + i % 16;
            data.ID_glasses = 1 + i % 7;
            looks.push_back(std::make_unique<game::CharacterLook>(*character->GetSkeleton()));
            looks.back()->Show(data);
        } else {
            // Dressed as one of the village people, as the room shows them.
            character->GetSkeleton()->SetSkin(i % 2 ? "luren" : "baixuegongzhu");
        }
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
void BM_DrawCharacters(benchmark::State& state) {
    DrawCharacters(state, false);
}
BENCHMARK(BM_DrawCharacters)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_DrawMadeCharacters(benchmark::State& state) {
    DrawCharacters(state, true);
}
BENCHMARK(BM_DrawMadeCharacters)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
