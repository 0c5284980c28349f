#include "game/scenes/game_setup.h"

#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/open_audio_backend.h"
#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/platform/advert_service.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/picture_sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_renderer.h"
#include "game/core/sound_buttons.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_tables.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/sprite_outlines.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/main_frame.h"
#include "game/scenes/main_frame_layout.h"
#include "game/scenes/state_snapshot.h"
#include "game/scenes/test_scene_transition.h"

namespace game {
namespace {

// The services that live for the whole game, across scene changes.
void MakeLastingServices(engine::World& world, const engine::AppOptions& options,
                         const engine::DataPaths& paths) {
    engine::Node* camera = world.CreateNode("Main Camera");
    camera->SetKeepAcrossScenes(true);
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<CameraController>();

    engine::Audio& audio = world.Service<engine::Audio>();
    audio.SetBackend(options.Headless ? std::make_shared<engine::NullAudioBackend>()
                                      : engine::OpenAudioBackend());
    engine::Node* sound = world.CreateNode("SoundManager");
    sound->SetKeepAcrossScenes(true);
    engine::World::BuildScope scope(world, sound);  // its fields are set before it wakes
    auto* manager = sound->AddComponent<SoundManager>();
    manager->BackGroundMusic = sound->AddComponent<engine::AudioSource>();
    manager->MusicIcon1 = "art/ui/music_1.svg";
    manager->MusicIcon2 = "art/ui/music_2.svg";
    manager->MusicButton.Image.Sprite = manager->MusicIcon1;
    manager->MusicButton.MuteMark.Sprite = "art/ui/music_mute.svg";
    manager->Black = "art/ui/panel_dark.svg";
    manager->White = "art/ui/panel_light.svg";
    LoadSoundTables(*manager, audio, paths.ContentFile("sounds"));
}

// The screen's UI: one canvas over every room.
engine::Node* MakeCanvas(engine::World& world, const engine::AppOptions& options) {
    engine::Node* canvas = world.CreateNode("Canvas");
    canvas->SetKeepAcrossScenes(true);
    engine::World::BuildScope scope(world, canvas);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<SoundButtons>()->ShowTestPanel = options.SoundTest;
    return canvas;
}

// The shipped settings, then the player's own.
engine::Settings LoadSettings(const engine::DataPaths& paths) {
    engine::Settings settings;
    settings.LoadFile(paths.ContentFile("settings.json"));
    settings.LoadFile(paths.UserFile("settings.json"));
    return settings;
}

}  // namespace

engine::AppGame MakeGame() {
    auto scene = std::make_shared<int>(0);
    engine::AppGame app;
    app.Setup = [scene](engine::World& world, const engine::AppOptions& options,
                        const engine::DataPaths& paths) {
        *scene = options.Scene.value_or(0);
        engine::ContentLibrary::Default().SetPaths(engine::ResourcePaths(paths.ContentDir));
        // Props are touchable where they are drawn: outlines traced at a scale that does not
        // change with the window.
        world.Service<SpriteOutlines>().Pictures = [&world](const std::string& path) {
            return world.Service<engine::PictureSprites>().PictureAt(
                path, engine::ReferencePixelsPerUnit / 2);
        };
        MakeLastingServices(world, options, paths);
        engine::Node* canvas = MakeCanvas(world, options);
        if (options.TestTransition) {
            engine::Node* starter = world.CreateNode("TestSceneTransition");
            starter->AddComponent<TestSceneTransition>();
            engine::Log::Info("saves in {}", paths.UserDir);
            return true;
        }
        const engine::Settings settings = LoadSettings(paths);
        FrameSettings frame{.PrivacyUrl = settings.Get("privacy_url"),
                            .AdUnitId = settings.Get("ad_unit_id"),
                            .Headless = options.Headless};
        BuildFrame(world, *canvas, frame, engine::MakeAdvertService(settings.Get("ads_provider")));
        if (LoadingCtrl* loading = LoadingCtrl::Instance.Get()) {
            // The save service, the character track and the selection join here, one line each:
            // loading->SaveRoom, loading->LoadRoom, loading->Track.*,
            // loading->SetSelectionPreScene; and Main::Instance->ResetSave, ResetTrackData,
            // TrackLocked.
            if (*scene > 0) {
                if (Main* main = Main::Instance.Get()) main->SkipTitle();
                loading->EnterDirect(*scene);
            }
        }
        engine::Log::Info("saves in {}", paths.UserDir);
        return true;
    };
    app.DrawOverlay = [](engine::World& world, engine::RenderBackend& backend) {
        world.Service<engine::UiRenderer>().Draw(backend);
    };
    app.WriteState = [scene](engine::World& world, const std::string& path) {
        const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
        WriteStateSnapshot(world, loading ? loading->CurrentScene : *scene, path);
    };
    return app;
}

}  // namespace game
