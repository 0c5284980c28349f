/*
 * Changes scenes behind a full-screen picture, with coroutines that spread the work over frames.
 * LoadScene, LoadSceneFromScene and LoadUIElement refuse to start while Loading is set; otherwise
 * they put down what is held and start LoadScene1 or LoadElement. Those fade the picture in, wait
 * until it covers the screen, swap the scene's nodes and fade it out again. In LoadScene1,
 * CurrentScene names the scene being left until the new one is in, because later steps still need
 * to know it. Saving, rebuilding and the track are reached through hooks filled in from outside.
 */
#include "game/scenes/loading_ctrl.h"

#include <algorithm>
#include <exception>

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/core/sound_manager.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/input_manager.h"
#include "game/scenes/ads_manager.h"
#include "game/scenes/main_frame.h"

namespace game {

engine::Handle<LoadingCtrl> LoadingCtrl::Instance;

namespace {

// Runs one step of a change given to another part of the game; whatever it throws is logged so
// that the change still ends.
template <class F>
void Guarded(const char* what, F&& step) {
    // An exception that left a sequence here would skip the line that clears Loading, and later
    // scene changes would then be refused.
    try {
        step();
    } catch (const std::exception& e) {
        engine::Log::Error("scene change: {} failed: {}", what, e.what());
    } catch (...) {
        engine::Log::Error("scene change: {} failed", what);
    }
}

// The hook's parameter types and the given arguments are deduced separately, so an argument need
// not match its parameter exactly. Forwarding passes the world on by reference. An empty hook is
// skipped without a message.
template <class... Args, class... Given>
void Call(const char* what, const std::function<void(Args...)>& hook, Given&&... args) {
    if (hook) Guarded(what, [&] { hook(std::forward<Given>(args)...); });
}

}  // namespace

// The width handed to the camera when a scene is entered; a scene that is not one of the three
// rooms gets 0.
float LoadingCtrl::SceneWidth(int scene) {
    switch (scene) {
        case 1:
            return 414.12f;
        case 2:
            return 106.42f;
        case 3:
            return 71.16f;
        default:
            return 0;
    }
}

const char* LoadingCtrl::RoomFile(int scene) {
    switch (scene) {
        case 1:
            return "/longscene";
        case 2:
            return "/airenfang";
        case 3:
            return "/nvwufang";
        default:
            return "";
    }
}

void LoadingCtrl::Awake() {
    Instance = this;
    engine::Handle<LoadingCtrl> self(this);
    // The sound manager asks for the loading state through this function and gets a default state
    // once the controller is gone.
    SoundManager::LoadingService = [self] {
        return self ? SoundManager::LoadingState{self->Loading, self->CurrentScene}
                    : SoundManager::LoadingState{};
    };
    // Hides the picture through its canvas group and leaves the node itself active.
    SetActive(false);
    Loading = false;
    // -1 means that no scene is entered; LoadElement sets it again on the way to the title.
    CurrentScene = -1;
}

void LoadingCtrl::OnDestroy() {
    // Only the registered controller clears the sound manager's hook; a later one would have put
    // its own there.
    if (Instance.Get() == this) {
        Instance.Reset();
        SoundManager::LoadingService = nullptr;
    }
}

engine::CanvasGroup* LoadingCtrl::Group() const {
    return GetNode().GetComponent<engine::CanvasGroup>();
}

void LoadingCtrl::SetActive(bool active) {
    if (engine::CanvasGroup* group = Group()) {
        group->Alpha = active ? 1.0f : 0.0f;
        group->Interactable = active;
        group->BlocksRaycasts = active;
    }
}

// Interactable changes only in SetActive, which a fade calls at its end. So this turns true once
// the picture covers the screen fully and stays true until it has faded out completely, which is
// what the sequences wait for.
bool LoadingCtrl::LoadingScreenShowing() const {
    const engine::CanvasGroup* group = Group();
    return group && group->Interactable;
}

float LoadingCtrl::LoadingScreenAlpha() const {
    const engine::CanvasGroup* group = Group();
    return group ? group->Alpha : 0.0f;
}

void LoadingCtrl::GetNewIndex() {
    const int count = int(RandomImages.size());
    // With fewer than two pictures there is no other one to change to.
    if (count < 2) {
        LoadIndex = 0;
        return;
    }
    const int shown = LoadIndex;
    // Draws again until the picture differs: with three pictures and 1 shown, the result is 0 or
    // 2. The check above guarantees another one, so the loop can end.
    do {
        LoadIndex = GetWorld().Random().Range(0, count);
    } while (LoadIndex == shown);
}

// Room 1 uses picture 0, room 2 picture 1 and room 3 picture 2. When this returns false the
// picture is left as it was, and LoadScene1 changes pictures at random during the load instead.
bool LoadingCtrl::ShowRoomImage(int scene) {
    engine::UiImage* fill = LoadingFill.Get();
    if (!fill || !IsRoom(scene) || size_t(scene - 1) >= RandomImages.size()) return false;
    LoadIndex = scene - 1;
    fill->Sprite = RandomImages[size_t(LoadIndex)];
    return true;
}

void LoadingCtrl::ShowImage(bool resize) {
    GetNewIndex();
    engine::UiImage* fill = LoadingFill.Get();
    // With no pictures LoadIndex is 0 all the same, so the list must be tested before it is
    // indexed.
    if (!fill || RandomImages.empty()) return;
    fill->Sprite = RandomImages[size_t(LoadIndex)];
    if (!resize) return;
    if (const engine::SpriteAsset* asset = fill->Asset()) {
        if (auto* rect = fill->GetNode().GetComponent<engine::RectTransform>())
            rect->SizeDelta = glm::vec2(asset->PixelSize);
    }
}

void LoadingCtrl::ReleaseHeldObjects() {
    if (InputManager* input = InputManager::Instance.Get()) input->ReleaseAll();
}

void LoadingCtrl::SaveRoomBeingLeft() {
    // Reads CurrentScene, so it must run before that is changed. The title and the selection have
    // no room to save.
    if (IsRoom(CurrentScene)) Call("saving the room", SaveRoom, CurrentScene);
}

// Enters a scene without saving a room or the track, unlike LoadSceneFromScene. OpenTrack is left
// as it is, so a caller can set it beforehand to have the track opened on arrival in a room.
void LoadingCtrl::LoadScene(int index) {
    if (Loading) return;
    // Set before the sequence starts, so that a second press during the change is refused.
    Loading = true;
    ReleaseHeldObjects();
    StartSequence("LoadScene1", LoadScene1(index));
}

void LoadingCtrl::LoadSceneFromScene(int newScene) {
    // A page half brought onto the tray would be left out of every file.
    if (Loading || (Track.Busy && Track.Busy())) return;
    Loading = true;
    // Whatever a finger holds is put down first, so it is saved where it lands.
    ReleaseHeldObjects();
    SaveRoomBeingLeft();
    Main* main = Main::Instance.Get();
    if (CurrentScene == LongScene && newScene != LongScene && main) main->SetNavi(false);
    // The track is trimmed before it is saved, so the files get the trimmed state; LoadElement
    // keeps the same order.
    Call("trimming the track", Track.TrimData, CurrentScene);
    Call("saving the track's props", Track.SavePropsData, true);
    Call("saving the track", Track.SaveData);
    if (main) SetShown(main->HomeButton, newScene == LongScene);
    // A room reached from another scene this way starts with its track closed.
    OpenTrack = false;
    StartSequence("LoadScene1", LoadScene1(newScene));
}

void LoadingCtrl::LoadUIElement() {
    if (Loading) return;
    if (Main* main = Main::Instance.Get()) main->SetNavi(false);
    Loading = true;
    ReleaseHeldObjects();
    StartSequence("LoadElement", LoadElement());
}

// Starts the load and returns a check to be polled until it says true. If the hook throws or hands
// back nothing, the load counts as finished, so the caller's loop cannot wait for ever. Without a
// hook the scene is built before this returns, and the first poll already succeeds.
std::function<bool()> LoadingCtrl::StartSceneLoad(int index) {
    if (BeginSceneLoad) {
        std::function<bool()> done;
        Guarded("loading the scene", [&] { done = BeginSceneLoad(GetWorld(), index); });
        if (done) return done;
        return [] { return true; };
    }
    engine::World& world = GetWorld();
    // The old scene's nodes go before the new ones are built; nodes marked to be kept across
    // scenes stay.
    world.DestroySceneNodes();
    if (!engine::ContentLibrary::Default().LoadScene(world, index))
        engine::Log::Warning("scene {} has no content to build; the frame shows over nothing",
                             index);
    return [] { return true; };
}

// The track's characters are taken for whichever scene is entered, but only a room with a LoadRoom
// hook has saved objects to put back.
void LoadingCtrl::RebuildRoom(int sceneIndex) {
    Call("taking the track's characters", Track.AddDataFromOtherScene, sceneIndex);
    // Without a save service there are no saved places to put the objects back on.
    if (!IsRoom(sceneIndex) || !LoadRoom) return;
    // Stays false if LoadRoom throws, so a failed rebuild gets the same warning as a partial one.
    bool complete = false;
    Guarded("rebuilding the room", [&] { complete = LoadRoom(sceneIndex); });
    if (!complete)
        engine::Log::Warning(
            "room {}: {} could not be restored in full; it starts with what was "
            "rebuilt",
            sceneIndex, RoomFile(sceneIndex));
    // Rebuilding the room ends by starting its pool (InitializeGame), so that is not done twice.
}

engine::Sequence LoadingCtrl::FadeLoadingScreen(bool active) {
    if (active) {
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->StopBGM();
    }
    const float direction = active ? 1.0f : -1.0f;
    float counter = FadeTime;
    while (counter > 0) {
        const float dt = GetWorld().Time().DeltaTime;
        if (engine::CanvasGroup* group = Group())
            group->Alpha = std::clamp(group->Alpha + dt * direction * FadeSpeed, 0.0f, 1.0f);
        counter -= dt;
        co_await engine::NextFrame();
    }
    SetActive(active);
    // From here touches reach the scene again.
    if (!active) engine::Log::Info("loading screen lifted");
}

engine::Sequence LoadingCtrl::LoadScene1(int sceneIndex) {
    // A room's own picture covers the screen from the start of the fade to its end.
    const bool roomPicture = ShowRoomImage(sceneIndex);
    StartSequence("FadeLoadingScreen", FadeLoadingScreen(true));
    // The old scene may be taken down only once the picture hides it.
    co_await engine::Until([this] { return LoadingScreenShowing(); });

    Call("putting the track's characters away", Track.DestroyCharacters);
    Call("hiding the track", Track.SetTrackElement, false);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->MusicButton.Image.Enabled = true;
    Main* main = Main::Instance.Get();
    if (main) SetShown(main->ResetButton, false);
    SetShown(CurrentShowingObject, false);

    std::function<bool()> loaded = StartSceneLoad(sceneIndex);
    float imageTimer = 0;
    while (!loaded()) {
        // A room keeps its own picture for the whole load; other scenes change theirs whenever
        // more than ImageTime has passed.
        if (!roomPicture && imageTimer > ImageTime) {
            ShowImage(true);
            imageTimer = 0;
        }
        imageTimer += GetWorld().Time().DeltaTime;
        co_await engine::NextFrame();
    }
    // Comes before the saved objects are put back, since the scene must be complete by then.
    Call("completing the scene", CompleteScene, GetWorld(), sceneIndex);
    // Fetched again here and after the next wait, because the frame may have gone while the
    // sequence was suspended.
    main = Main::Instance.Get();
    if (main) {
        SetShown(main->OpeningAnimation, false);
        SetShown(main->PrivacyButton, false);
    }
    RebuildRoom(sceneIndex);

    // The new scene settles while the picture still covers it.
    co_await engine::Wait(IsRoom(sceneIndex) ? RoomSettleTime : 0.5f);

    main = Main::Instance.Get();
    if (sceneIndex == SelectionScene) {
        // CurrentScene is still the scene left, which is what the selection needs to know.
        Call("telling the selection where it came from", SetSelectionPreScene, CurrentScene);
        co_await engine::Wait(1.0f);
    } else {
        if (CameraController* camera = CameraController::Instance.Get()) {
            camera->ResetWidth(SceneWidth(sceneIndex));
            camera->ResetCamera();
        }
        Call("showing the track", Track.SetTrackElement, true);
        if (!OpenTrack) Call("closing the track", Track.SetTrack, false);
        // Every room has its way home once it is in, the street included when it was entered
        // from the title: without it a child who pressed start could never get back.
        if (main) SetShown(main->HomeButton, true);
    }

    StartSequence("FadeLoadingScreen", FadeLoadingScreen(false));
    Loading = false;
    // Kept for the navigation jump below, since the next line overwrites it.
    const int previous = CurrentScene;
    CurrentScene = sceneIndex;
    engine::Log::Info("entered scene {}", sceneIndex);
    if (IsRoom(sceneIndex) && OpenTrack) {
        // The request counts for one entry only; the next room starts closed unless it is set
        // again.
        OpenTrack = false;
        Call("opening the track", Track.SetTrack, true);
    }
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlayBGM(sceneIndex);
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->ShowAd();
    if (CurrentScene == LongScene && main) {
        // Picks the place on the street by the room left: from room 3 it jumps to 0, from room 2
        // to 4, and from elsewhere, such as the title with -1, to 1.
        main->NaviJump(previous == 3 ? 0 : previous == 2 ? 4 : 1, true);
        main->SetNavi(true);
    }
}

// Goes back to the title. The room and its track are saved first, while CurrentScene still names
// the room; after that it becomes -1.
engine::Sequence LoadingCtrl::LoadElement() {
    SaveRoomBeingLeft();
    Call("trimming the track", Track.TrimData, CurrentScene);
    if (IsRoom(CurrentScene)) {
        Call("saving the track's props", Track.SavePropsData, true);
        Call("saving the track", Track.SaveData);
    }
    CurrentScene = -1;
    StartSequence("FadeLoadingScreen", FadeLoadingScreen(true));
    co_await engine::Until([this] { return LoadingScreenShowing(); });

    Call("putting the track's characters away", Track.DestroyCharacters);
    if (Main* main = Main::Instance.Get()) {
        SetShown(main->OpeningAnimation, true);
        SetShown(main->PrivacyButton, true);
    }
    if (CameraController* camera = CameraController::Instance.Get()) camera->ResetCamera();
    Call("hiding the track", Track.SetTrackElement, false);
    if (Main* main = Main::Instance.Get()) SetShown(main->HomeButton, false);
    StartSceneLoad(SelectionScene);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlayBGM(TitleScene);

    float counter = 1.0f, imageTimer = 0;
    // Keeps the title covered for about one second of frame time.
    while (counter > 0) {
        const float dt = GetWorld().Time().DeltaTime;
        counter -= dt;
        imageTimer += dt;
        if (imageTimer > ImageTime) {
            ShowImage(false);
            imageTimer = 0;
        }
        co_await engine::NextFrame();
    }
    StartSequence("FadeLoadingScreen", FadeLoadingScreen(false));
    // Unlike LoadScene1, this holds Loading until the picture has lifted completely, so no change
    // can start during the fade.
    co_await engine::Until([this] { return !LoadingScreenShowing(); });
    Loading = false;
    engine::Log::Info("title shown again");
}

// Goes straight into a scene with no picture, fade or saving, for a game started in a chosen
// scene. It does not clear an earlier scene's nodes, so none should be there.
void LoadingCtrl::EnterDirect(int index) {
    engine::World& world = GetWorld();
    engine::ContentLibrary::Default().LoadScene(world, index);
    if (CompleteScene) Guarded("completing the scene", [&] { CompleteScene(world, index); });
    RebuildRoom(index);
    if (CameraController* camera = CameraController::Instance.Get()) {
        camera->ResetWidth(SceneWidth(index));
        camera->ResetCamera();
    }
    CurrentScene = index;
    if (Main* main = Main::Instance.Get()) SetShown(main->HomeButton, index != SelectionScene);
    if (IsRoom(index)) {
        Call("showing the track", Track.SetTrackElement, true);
        Call("closing the track", Track.SetTrack, false);
    }
    // The room's music, once the sound manager has started the title's.
    StartSequence("EnterDirect", [](LoadingCtrl* self, int scene) -> engine::Sequence {
        // The lambda takes its values as parameters, which the coroutine copies into its own
        // frame. Captures would live in the temporary lambda, which is gone by the time the
        // sequence resumes.
        co_await engine::NextFrame();
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlayBGM(scene);
    }(this, index));
}

namespace {
// Runs during static initialisation, and makes these three fields known by name to the component
// registry.
const bool registered = engine::RegisterComponent<LoadingCtrl>("LoadingCtrl", [](auto& type) {
    type.Field("OpenTrack", &LoadingCtrl::OpenTrack)
        .Field("RandomImages", &LoadingCtrl::RandomImages)
        .Field("LoadingFill", &LoadingCtrl::LoadingFill);
});
}  // namespace

}  // namespace game
