// Entering a room: reading its file, rebuilding every saved object from its template and putting
// each back on its base.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/scenes/mavu_objects_loader.h"
#include "game/scenes/room_rebuild.h"
#include "game/scenes/save_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTemplates = 12;

// Templates with the standard layout: collider on "Selection", a foot with its finder, and for
// every other template a base (BaseID 7) that others stand on.
void WriteTemplates(const fs::path& root) {
    for (int n = 1; n <= kTemplates; ++n) {
        const bool base = n % 2 == 1;
        const fs::path file = root / "Prefabs2" / (std::to_string(n) + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << fmt::format(
            R"({{"name": "Prop{0}", "layer": "Selection",
 "components": [
   {{"type": "MavuObject", "fields": {{"MavuSave": {{"PrefabID": {0}}}}}}},
   {{"type": "LayerControl"}}, {{"type": "TouchControl"}}, {{"type": "SelectionControl"}},
   {{"type": "MoveControl"}}, {{"type": "BoxCollider2D", "fields": {{"Size": [1, 1]}}}}],
 "children": [
   {{"name": "Bottom", "position": [0, -0.5],
    "components": [{{"type": "FindControl"}},
                   {{"type": "BoxCollider2D", "fields": {{"Size": [1, 1], "Offset": [0, 0.5]}}}}]}}{1}]}})",
            n,
            base ? R"(,
   {"name": "Base", "layer": "Base", "position": [0, 0.5],
    "components": [{"type": "BaseControl", "fields": {"BaseID": 7}},
                   {"type": "BoxCollider2D", "fields": {"Size": [1, 0.2]}}]})"
                 : "");
    }
}

// `count` records over the templates: every third one a carrier (a template with a base), the
// others standing on the carrier before them or after them.
game::RecordList MakeRoom(int count) {
    game::RecordList records;
    for (int i = 0; i < count; ++i) {
        auto record = std::make_shared<game::ObjectSaveData>();
        record->ObjectID = 5000 + i;
        record->PrefabID = i % 3 == 0 ? 1 + 2 * (i / 3 % 6) : 2 + 2 * (i % 6);
        record->x = float(i % 100) * 4 - 200;
        record->y = float(i / 100);
        const int carrier = i % 3 == 1 ? i - 1 : i + 1;
        if (i % 3 != 0 && carrier < count) {
            record->Attaching = true;
            record->ParentObjectID = 5000 + carrier;
            record->ParentBaseID = 7;
        }
        records.push_back(record);
    }
    return records;
}

void BM_RebuildRoom(benchmark::State& state) {
    const int count = int(state.range(0));
    const fs::path root =
        fs::temp_directory_path() / fmt::format("taletown-bench-rebuild-{}", getpid());
    fs::remove_all(root);
    WriteTemplates(root / "content");
    fs::create_directories(root / "user");
    game::SaveManager::SetFolders((root / "user").string(), "");
    const std::string file = game::SaveManager::UserFile(game::SaveManager::LongScene);
    if (!game::SaveManager::SaveToFile(file, MakeRoom(count))) {
        state.SkipWithError("cannot write the room file");
        return;
    }
    engine::ContentLibrary library{engine::ResourcePaths(root / "content")};
    for (int n = 1; n <= kTemplates; ++n) library.Load("Prefabs2/" + std::to_string(n));

    size_t attached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        world->CreateNode("Room")->AddComponent<game::MavuObjectsLoader>();
        state.ResumeTiming();

        auto read = game::SaveManager::LoadFromFile(file);
        const std::vector<game::MavuObject*> made =
            game::RebuildRoom(*world, read && *read ? &**read : nullptr, library);
        // The pool restores every object 0.1 s after the rebuild.
        for (int frame = 0; frame < 7; ++frame) world->Step(1.0f / 60);

        state.PauseTiming();
        attached = 0;
        for (game::MavuObject* object : made)
            attached += object->GetMavuFunction<game::FindControl>()->CurrentAttachment ? 1 : 0;
        world.reset();
        state.ResumeTiming();
    }
    state.counters["attached"] = double(attached);
    game::SaveManager::SetFolders("", "");
    fs::remove_all(root);
}
BENCHMARK(BM_RebuildRoom)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
