// The character selection scene: opening it (the editor's grids, palettes and large character
// built) and one frame of its strip of 20 drawn characters being dragged, built into renderer
// commands (recorded, not rasterised).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/recording_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_renderer.h"
#include "game/creation/character_creation.h"
#include "game/creation/character_selection_ctrl.h"
#include "game/creation/selection_layout.h"
#include "game/scenes/save_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Pictures stand in as textures without being read, as the frame's cost is what is measured.
void FakePictures(engine::World& world) {
    auto next = std::make_shared<engine::TextureId>(1);
    world.Service<engine::SpriteLibrary>().SetLoader([next](const std::string&) {
        auto asset = std::make_unique<engine::SpriteAsset>();
        asset->Texture = (*next)++;
        asset->PixelSize = {100, 100};
        return asset;
    });
    world.Service<engine::Input>().SetScreenSize({1920, 1080});
}

// A save folder of its own while the object lives.
struct BenchSaves {
    std::filesystem::path Dir = std::filesystem::temp_directory_path() /
                                ("taletown-bench-creation-" + std::to_string(getpid()));
    BenchSaves() {
        std::filesystem::create_directories(Dir);
        game::SaveManager::SetFolders(Dir.string(), "");
    }
    ~BenchSaves() {
        game::SaveManager::SetFolders("", "");
        std::filesystem::remove_all(Dir);
    }
};

// Building the screen and its first frame, in which the editor builds its grids and panels.
void BM_OpenEditor(benchmark::State& state) {
    BenchSaves saves;
    size_t hairs = 0;
    for (auto _ : state) {
        engine::World world;
        FakePictures(world);
        game::BuildSelectionScreen(world);
        world.Step(kFrame);
        const game::CharacterCreation* editor = game::CharacterCreation::Instance.Get();
        hairs = editor && editor->toufaRoot ? editor->toufaRoot->ChildCount() : 0;
    }
    state.counters["hair_buttons"] = double(hairs);
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

// One frame of the strip with 20 characters while a finger drags it: pointer events, the
// scroll, the snapping check, twenty skeletons posed and the UI built and submitted.
void BM_StripFrame(benchmark::State& state) {
    BenchSaves saves;
    engine::World world;
    FakePictures(world);
    game::BuildSelectionScreen(world);
    world.Step(kFrame);
    game::CharacterSelectionCtrl* selection = game::CharacterSelectionCtrl::Instance.Get();
    selection->Datas.assign(20, nullptr);
    for (int i = 0; i < 20; ++i) {
        auto look = std::make_shared<game::CharacterData>();
        look->RandomizeData(world.Random());
        look->UNIQUE_ID = 100 + i;
        selection->Datas[size_t(i)] = look;
    }
    selection->Init();
    world.Step(kFrame);
    engine::Input& input = world.Service<engine::Input>();
    engine::RecordingBackend backend({1920, 1080});
    engine::UiRenderer& renderer = world.Service<engine::UiRenderer>();
    engine::DrawList list;
    input.FingerDown(0, {1200, 540});
    world.Step(kFrame);
    float x = 1200;
    for (auto _ : state) {
        // Back and forth across the screen, never letting go.
        x = x < 200 ? 1700 : x - 7;
        input.FingerMove(0, {x, 540});
        world.Step(kFrame);
        list.Clear();
        renderer.Build(list, backend);
        backend.BeginFrame({0, 0, 0, 1});
        backend.Submit(list);
        backend.EndFrame();
    }
    state.counters["triangles"] = double(list.Indices.size() / 3);
    state.counters["batches"] = double(list.Batches.size());
}
BENCHMARK(BM_StripFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
