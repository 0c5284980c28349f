// The load part of entering the long street with what the game ships: reading and building its
// scene file, reading its starting room file and rebuilding the room from it, until the pool has
// put every object back on its base. Cold: each round reads every file again, as the first entry
// after launch does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/scenes/room_rebuild.h"
#include "game/scenes/save_manager.h"

namespace {

constexpr int kLongScene = 1;

void BM_LoadLongScene(benchmark::State& state) {
    const engine::ResourcePaths paths;
    const std::string roomFile =
        (paths.Root() / "startdata").string() + std::string(game::SaveManager::LongScene);
    size_t rebuilt = 0, attached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        engine::ContentLibrary library{paths};
        state.ResumeTiming();

        if (!library.LoadScene(*world, kLongScene)) {
            state.SkipWithError("the long scene does not load");
            return;
        }
        game::TakeScenePlaces(*world);
        game::RemoveSavedSceneObjects(*world);
        auto read = game::SaveManager::LoadFromFile(roomFile);
        if (!read || !*read) {
            state.SkipWithError("the long scene's starting file does not load");
            return;
        }
        const std::vector<game::MavuObject*> made = game::RebuildRoom(*world, &**read, library);
        // The pool restores every object 0.1 s after the rebuild.
        for (int frame = 0; frame < 7; ++frame) world->Step(1.0f / 60);

        state.PauseTiming();
        rebuilt = made.size();
        attached = 0;
        for (game::MavuObject* object : made) {
            const auto* finder = object->GetMavuFunction<game::FindControl>();
            attached += finder && finder->CurrentAttachment ? 1 : 0;
        }
        world.reset();
        state.ResumeTiming();
    }
    state.counters["rebuilt"] = double(rebuilt);
    state.counters["attached"] = double(attached);
}
BENCHMARK(BM_LoadLongScene)->Unit(benchmark::kMillisecond);

}  // namespace
