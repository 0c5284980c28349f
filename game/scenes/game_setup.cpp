#include "game/scenes/game_setup.h"

#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/open_audio_backend.h"
#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/advert_service.h"
#include "engine/platform/app_requests.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/picture_sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_renderer.h"
#include "game/core/room_motion.h"
#include "game/core/sound_buttons.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_tables.h"
#include "game/creation/character_selection_ctrl.h"
#include "game/creation/character_track.h"
#include "game/creation/selection_layout.h"
#include "game/creation/track_layout.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/input_manager.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/sprite_outlines.h"
#include "game/scenes/grown_ups_corner.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/main_frame.h"
#include "game/scenes/main_frame_layout.h"
#include "game/scenes/room_autosave.h"
#include "game/scenes/room_rebuild.h"
#include "game/scenes/save_manager.h"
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

// The save service (which copies the starting files on first start) and the room's autosave.
void MakeSaveServices(engine::World& world, const engine::DataPaths& paths) {
    SaveManager::SetFolders(paths.UserDir, paths.ContentFile("startdata"));
    engine::Node* saves = world.CreateNode("SaveManager");
    saves->SetKeepAcrossScenes(true);
    saves->AddComponent<SaveManager>();
    auto* autosave = saves->AddComponent<RoomAutosave>();
    // Test hook of the crash test (tests/e2e/persistence_test.cpp).
    const char* loop = std::getenv("TALETOWN_SAVE_EVERY_FRAME");
    autosave->SaveEveryFrame = loop && *loop && std::string(loop) != "0";
    // The track's records, read once the starting files are in place.
    engine::Node* track = world.CreateNode("CharacterTrack");
    track->SetKeepAcrossScenes(true);
    track->AddComponent<CharacterTrack>();
}

// The loading service saves the room it leaves and rebuilds the room it enters through the
// save service.
void ConnectSaves(engine::World& world, LoadingCtrl& loading) {
    loading.SaveRoom = [&world](int scene) {
        const SaveStatus saved = SaveManager::SaveCurrentScene(
            world, SaveManager::UserFile(SaveManager::RoomFile(scene)));
        if (!saved) engine::Log::Error("the room was not saved: {}", saved.Err().Message);
    };
    loading.LoadRoom = [&world](int scene) {
        // The scene is built: its saved objects give way to the room file's.
        TakeScenePlaces(world);
        RemoveSavedSceneObjects(world);
        const RecordList records = SaveManager::LoadRoom(SaveManager::RoomFile(scene));
        const size_t rebuilt = RebuildRoom(world, &records).size();
        if (RoomAutosave* autosave = RoomAutosave::Instance.Get()) autosave->WatchReleases();
        return rebuilt == records.size();
    };
    loading.Track.TrimData = [](int scene) {
        if (CharacterTrack* track = CharacterTrack::Instance.Get()) track->TrimData(scene);
    };
    loading.Track.AddDataFromOtherScene = [](int scene) {
        if (CharacterTrack* track = CharacterTrack::Instance.Get())
            track->AddDataFromOtherScene(scene);
    };
    loading.Track.SavePropsData = [](bool writeToFile) {
        if (CharacterTrack* track = CharacterTrack::Instance.Get())
            track->SavePropsData(writeToFile);
    };
    loading.Track.SaveData = [] {
        if (CharacterTrack* track = CharacterTrack::Instance.Get()) track->SaveData();
    };
    loading.Track.DestroyCharacters = [] {
        if (CharacterTrack* track = CharacterTrack::Instance.Get()) track->DestroyCharacters();
    };
    loading.Track.SetTrackElement = [](bool active) {
        if (CharacterTrack* track = CharacterTrack::Instance.Get()) track->SetTrackElement(active);
    };
    loading.Track.Busy = CharacterTrackBusy;
    loading.Track.SetTrack = [](bool active) {
        if (CharacterTrack* track = CharacterTrack::Instance.Get()) track->SetTrack(active);
    };
    if (Main* main = Main::Instance.Get()) {
        main->ResetSave = [] {
            if (SaveManager* saves = SaveManager::Instance.Get()) saves->ResetSave();
        };
        main->ResetTrackData = [] {
            if (CharacterTrack* track = CharacterTrack::Instance.Get()) track->ResetData();
        };
        if (GrownUpsCorner* corner = main->Corner.Get()) {
            corner->CanUndoReset = &SaveManager::CanUndoReset;
            // The character track is held in memory: it takes the track brought back, as a
            // reset's track takes the shipped one, or the next save would write the reset again.
            corner->UndoReset = [reload = main->ResetTrackData] {
                if (!SaveManager::UndoReset()) return false;
                reload();
                return true;
            };
        }
        // The view stays put while a page is brought onto the tray.
        main->TrackLocked = CharacterTrackBusy;
    }
}

// Scene 4 is the character selection, built in code; it learns where it was entered from.
void ConnectSelection(LoadingCtrl& loading) {
    loading.CompleteScene = [](engine::World& world, int index) {
        if (index == LoadingCtrl::SelectionScene) BuildSelectionScreen(world);
    };
    loading.SetSelectionPreScene = [](int scene) {
        if (CharacterSelectionCtrl* selection = CharacterSelectionCtrl::Instance.Get())
            selection->PreScene = scene;
    };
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

// A number setting from `min` to `max`; anything else is reported and taken as 1.
float NumberSetting(const engine::Settings& settings, const std::string& key, float min,
                    float max) {
    const std::string& text = settings.Get(key);
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value >= min && value <= max)) {
        engine::Log::Warning("setting '{}' must be a number from {} to {}, not '{}'; using 1", key,
                             min, max, text);
        return 1.0f;
    }
    return value;
}

// A volume setting (0 to 1); anything else is reported and heard at full volume.
float VolumeSetting(const engine::Settings& settings, const std::string& key) {
    return NumberSetting(settings, key, 0, 1);
}

// The grown-ups' corner keeps its volumes in the player's settings and ends the game when asked.
void ConnectCorner(engine::World& world, GrownUpsCorner& corner, const engine::DataPaths& paths) {
    corner.SaveSettings = [&corner, file = paths.UserFile("settings.json")] {
        engine::Settings settings;
        settings.Set("music_volume", fmt::format("{:.1f}", corner.MusicVolume));
        settings.Set("effects_volume", fmt::format("{:.1f}", corner.EffectsVolume));
        settings.SaveKeys(file, {"music_volume", "effects_volume"});
    };
    corner.Quit = [&world] {
        engine::Log::Info("the grown-ups' corner closes the game");
        world.Service<engine::AppRequests>().RequestQuit();
    };
    corner.ApplyVolumes();
}

// The "room_motion" setting: "on" or "off"; anything else is said and taken as "on".
bool RoomMotionSetting(const std::string& value) {
    if (value == "on") return true;
    if (value == "off") return false;
    engine::Log::Warning("setting room_motion: '{}' is neither on nor off; rooms move", value);
    return true;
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
        MakeSaveServices(world, paths);
        engine::Node* canvas = MakeCanvas(world, options);
        if (options.TestTransition) {
            engine::Node* starter = world.CreateNode("TestSceneTransition");
            starter->AddComponent<TestSceneTransition>();
            engine::Log::Info("saves in {}", paths.UserDir);
            return true;
        }
        const engine::Settings settings = LoadSettings(paths);
        // Headless runs keep their pictures in the data folder, away from the player's own.
        SetRoomMotion(RoomMotionSetting(settings.Get("room_motion")));
        // 0 keeps the wheel out of the game; 10 is ten times the usual step.
        world.Service<engine::Input>().SetWheelSensitivity(
            NumberSetting(settings, "scroll_sensitivity", 0, 10));
        FrameSettings frame{.PrivacyUrl = settings.Get("privacy_url"),
                            .AdUnitId = settings.Get("ad_unit_id"),
                            .Headless = options.Headless,
                            .PicturesFolder = options.Headless ? paths.UserFile("pictures")
                                                               : engine::ResolvePicturesDir(),
                            .Kiosk = options.Kiosk,
                            .MusicVolume = VolumeSetting(settings, "music_volume"),
                            .EffectsVolume = VolumeSetting(settings, "effects_volume")};
        BuildFrame(world, *canvas, frame, engine::MakeAdvertService(settings.Get("ads_provider")));
        if (Main* main = Main::Instance.Get(); main && main->Corner)
            ConnectCorner(world, *main->Corner, paths);
        BuildTray(world, *canvas);
        if (LoadingCtrl* loading = LoadingCtrl::Instance.Get()) {
            ConnectSaves(world, *loading);
            ConnectSelection(*loading);
            if (*scene > 0) {
                if (Main* main = Main::Instance.Get()) main->SkipTitle();
                loading->EnterDirect(*scene);
            }
        }
        engine::Log::Info("saves in {}", paths.UserDir);
        return true;
    };
    app.BuildOverlay = [](engine::World& world, engine::RenderBackend& backend,
                          engine::DrawList& list) {
        world.Service<engine::UiRenderer>().Build(list, backend);
    };
    app.WriteState = [scene](engine::World& world, const std::string& path) {
        const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
        WriteStateSnapshot(world, loading ? loading->CurrentScene : *scene, path);
    };
    // Closing the game keeps what was left where in the room shown; what a finger holds is put
    // down first, as when the room is left.
    // The track is kept as a room change keeps it: what rides on the tray is in no room file, so
    // it must be in the track's.
    app.Quit = [](engine::World&) {
        if (InputManager* input = InputManager::Instance.Get()) input->ReleaseAll();
        RoomAutosave* autosave = RoomAutosave::Instance.Get();
        if (!autosave || !autosave->SaveRoomNow()) return;
        const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
        if (CharacterTrack* track = CharacterTrack::Instance.Get(); track && loading) {
            track->TrimData(loading->CurrentScene);
            track->SavePropsData(true);
            track->SaveData();
        }
    };
    return app;
}

}  // namespace game
