// The character tray's costs with what the game ships: bringing a page of seven characters, each
// holding a cup, onto the tray until every cup is back in its hand; and one frame of the open
// tray with that page on it, at rest and being swiped.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/creation/character_data.h"
#include "game/creation/character_track.h"
#include "game/creation/track_control.h"
#include "game/creation/track_layout.h"
#include "game/interaction/camera_controller.h"
#include "game/scenes/save_manager.h"

namespace {

constexpr int kPage = 7;
constexpr int kCupPrefab = 20, kRightHand = 2;
constexpr float kFrame = 1.0f / 60;

// A world with the camera, the track (its files in a scratch folder) and the tray, open.
struct Tray {
    std::unique_ptr<engine::World> World = std::make_unique<engine::World>();
    game::CharacterTrack* Track = nullptr;

    Tray() {
        const engine::ResourcePaths paths;
        engine::ContentLibrary::Default().SetPaths(paths);
        const std::filesystem::path scratch =
            std::filesystem::temp_directory_path() / "taletown-track-bench";
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        game::SaveManager::SetFolders(scratch.string(), (paths.Root() / "startdata").string());
        engine::Node* camera = World->CreateNode("Main Camera");
        camera->SetWorldPosition({0, 5.4f, 0});
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<game::CameraController>();
        Track = World->CreateNode("CharacterTrack")->AddComponent<game::CharacterTrack>();
        engine::Node* canvas = World->CreateNode("Canvas");
        canvas->AddComponent<engine::Canvas>();
        game::BuildTray(*World, *canvas);
        Track->SetTrackElement(true);
        World->Step(kFrame);
        game::CameraController::Instance->MaxCharacterPerPage = kPage;
    }

    // Page 0: seven of the shipped characters, each holding a cup.
    void HoldCups() {
        game::RecordList page, cups;
        for (const game::RecordList& shipped : Track->Characters) {
            for (const auto& record : shipped) {
                if (page.size() == kPage) break;
                auto character = std::make_shared<game::ObjectSaveData>(*record);
                character->ObjectID = 8000 + int(page.size());
                auto cup = std::make_shared<game::ObjectSaveData>();
                cup->ObjectID = 9000 + int(page.size());
                cup->PrefabID = kCupPrefab;
                cup->Attaching = true;
                cup->ParentObjectID = character->ObjectID;
                cup->ParentBaseID = kRightHand;
                page.push_back(character);
                cups.push_back(cup);
            }
        }
        Track->Characters = {page};
        Track->TrackProps = cups;
    }

    void Open() {
        HoldCups();
        Track->SetTrack(true);
        while (Track->LOCK || Track->PropLock) World->Step(kFrame);
    }
};

void BM_SpawnTrackPage(benchmark::State& state) {
    Tray tray;
    for (auto _ : state) {
        state.PauseTiming();
        tray.Track->SetTrack(false);
        for (int frame = 0; frame < 110; ++frame) tray.World->Step(kFrame);  // walked out
        tray.HoldCups();
        state.ResumeTiming();
        tray.Track->SetTrack(true);
        while (tray.Track->LOCK || tray.Track->PropLock) tray.World->Step(kFrame);
    }
    state.counters["characters"] = double(tray.Track->GeneratedProps.size());
}
BENCHMARK(BM_SpawnTrackPage)->Unit(benchmark::kMillisecond);

void BM_TrackFrame(benchmark::State& state) {
    Tray tray;
    tray.Open();
    for (int frame = 0; frame < 120; ++frame) tray.World->Step(kFrame);  // walked in
    for (auto _ : state) tray.World->Step(kFrame);
}
BENCHMARK(BM_TrackFrame)->Unit(benchmark::kMicrosecond);

// One frame of the open tray while a finger swipes it back and forth within its reach: the shelf
// and the seven characters on it follow the finger.
void BM_TrackFrameMidSwipe(benchmark::State& state) {
    Tray tray;
    tray.Open();
    for (int frame = 0; frame < 120; ++frame) tray.World->Step(kFrame);  // walked in
    game::TrackControl& shelf = *game::TrackControl::Instance;
    shelf.OnTouch({0, 1, 50});
    float x = 0, step = 0.1f;
    for (auto _ : state) {
        x += step;
        if (x > 2 || x < -2) step = -step;
        shelf.PositionChange({x, 1, 50});
        tray.World->Step(kFrame);
    }
    state.counters["offset"] = shelf.PositionOffset;
}
BENCHMARK(BM_TrackFrameMidSwipe)->Unit(benchmark::kMicrosecond);

}  // namespace
