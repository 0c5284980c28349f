// Walking the long street with what the game ships: each frame the view moves on, the pictures
// near it are loaded ahead (from a filled disk cache) and far ones let go, and the frame's draw
// list is built. The figures are the frame's time and the most picture memory held on the way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/content/content_library.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture_sprites.h"
#include "engine/render/recording_backend.h"
#include "engine/render/render_world.h"

namespace {

constexpr int kLongScene = 1;
constexpr float kStreetWidth = 414.12f;

void BM_ScrollStreet(benchmark::State& state) {
    const glm::ivec2 size(int(state.range(0)), int(state.range(1)));
    std::string pattern =
        (std::filesystem::temp_directory_path() / "taletown-scroll-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return state.SkipWithError("cannot make a cache folder");
    const std::filesystem::path cacheDir = pattern;
    {
        const engine::ResourcePaths paths;
        engine::World world;
        engine::RenderWorld& render = world.Service<engine::RenderWorld>();
        render.SetViewportSize(size);
        engine::RecordingBackend backend(size);
        engine::PictureSprites& pictures = world.Service<engine::PictureSprites>();
        pictures.Install(backend, paths.Root(), cacheDir, engine::PixelsPerUnitForHeight(size.y));
        engine::ContentLibrary library{paths};
        if (!library.LoadScene(world, kLongScene))
            return state.SkipWithError("the long scene does not load");
        engine::Node* eye = world.CreateNode("camera");
        auto* camera = eye->AddComponent<engine::Camera>();
        const float halfView = camera->HalfExtents().x, edge = kStreetWidth / 2 - halfView;
        // Half a unit a frame: 30 units a second, a brisk glide.
        float x = -edge;
        auto frame = [&] {
            x = x + 0.5f > edge ? -edge : x + 0.5f;
            eye->SetWorldPosition({x, 5.4f, 0});
            pictures.FollowView(*camera, size);
            engine::DrawList list;
            render.BuildFrame(*camera, list);
            backend.BeginFrame({0, 0, 0, 1});
            backend.Submit(list);
            backend.EndFrame();
        };
        // One walk untimed fills the disk cache, as every start after the first finds it.
        for (float walked = 0; walked < 2 * edge; walked += 0.5f) frame();
        size_t mostBytes = 0;
        int mostResident = 0;
        for (auto _ : state) {
            frame();
            const engine::PictureMemory memory = pictures.Memory();
            mostBytes = std::max(mostBytes, memory.ResidentBytes);
            mostResident = std::max(mostResident, memory.Resident);
        }
        state.counters["resident_bytes"] = benchmark::Counter(
            double(mostBytes), benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
        state.counters["resident"] = double(mostResident);
    }
    std::error_code ignored;
    std::filesystem::remove_all(cacheDir, ignored);
}
BENCHMARK(BM_ScrollStreet)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({2560, 1600})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
