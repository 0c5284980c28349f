#pragma once
// The scene loading service: every move from one scene to another goes through it. It covers
// the screen with the loading screen (a canvas group on its own node, with pictures that change
// while the scene loads), saves the room being left, builds the next scene and rebuilds its saved
// objects, places the camera and the frame's buttons, starts the scene's music and an advert,
// and uncovers the screen again.
//
// Scenes: 0 logo and title, 1 the long scene, 2 the dwarf house, 3 the witch house, 4 the
// character selection (also behind the title when it is shown again). 1 to 3 are the rooms.
//
// Saving and rebuilding rooms, the character track and the selection are reached through the
// hooks below, which the game's setup fills; an empty hook is a step skipped. A change always
// ends: a room that cannot be read or rebuilt in full is logged and entered with what was built.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class CanvasGroup;
class Node;
class UiImage;
class World;
}  // namespace engine

namespace game {

class LoadingCtrl : public engine::Component {
public:
    static engine::Handle<LoadingCtrl> Instance;

    static constexpr int TitleScene = 0;
    static constexpr int LongScene = 1;
    static constexpr int SelectionScene = 4;
    // A door must open well within the 3 s a child waits before thinking the game broke: the
    // cover starts at the request, under it the navigation bar rolls up, and the room is shown
    // as soon as it has settled.
    static constexpr float FadeTime = 1.0f;
    static constexpr float FadeSpeed = 1.0f;  // opacity per second
    static constexpr float ImageTime = 0.1f;  // the loading picture changes at most this often
    // A room built under the cover settles this long: its pool puts the saved objects back on
    // their bases a tenth of a second after it is built, and they land within a few frames.
    static constexpr float RoomSettleTime = 0.25f;

    // The span the camera scrolls over in scene `scene`; 0 for scenes that are not rooms.
    static float SceneWidth(int scene);
    // The room file of scene `scene` ("/longscene", "/airenfang", "/nvwufang"), or "" for none.
    static const char* RoomFile(int scene);
    static bool IsRoom(int scene) { return scene >= 1 && scene <= 3; }

    // --- state read by the rest of the game ------------------------------------------------
    // A scene change is running.
    bool Loading = false;
    // The scene shown; -1 before the first and while the title is shown again over scene 4.
    int CurrentScene = -1;
    // An overlay covering the scene (the title's opening picture); hidden by each loading.
    engine::Handle<engine::Node> CurrentShowingObject;
    // Open the character track at the end of entering a room; a change from a scene clears it.
    bool OpenTrack = false;

    // --- authored ----------------------------------------------------------------------------
    // The loading screen's pictures. Entering room N (1 to 3) shows picture N - 1 all the way,
    // when there is one; other changes show them in turn.
    std::vector<std::string> RandomImages;
    // The UI image that shows them.
    engine::Handle<engine::UiImage> LoadingFill;

    // --- run time ----------------------------------------------------------------------------
    // The picture shown now.
    int LoadIndex = 0;

    // --- seams filled by the game's setup ------------------------------------------------------
    // Saves the room `scene` into its room file (the save service).
    std::function<void(int scene)> SaveRoom;
    // Reads the room file of `scene` and rebuilds each saved object from its template; false
    // (with its own log lines) when the file cannot be read or some record cannot be rebuilt.
    std::function<bool(int scene)> LoadRoom;
    // Starts building scene `index` in place of the current scene and returns the test of
    // whether it is built. Empty: the scene's content file is built at once.
    std::function<std::function<bool()>(engine::World&, int index)> BeginSceneLoad;
    // The character track, each call skipped while empty.
    struct TrackCalls {
        std::function<void(int scene)> TrimData;
        std::function<void(bool)> SavePropsData;
        std::function<void()> SaveData;
        std::function<void()> DestroyCharacters;
        std::function<void(bool)> SetTrackElement;
        std::function<void(int scene)> AddDataFromOtherScene;
        std::function<void(bool)> SetTrack;
        // The track is bringing a page onto the tray (LOCK or PropLock): no room change now.
        std::function<bool()> Busy;
    };
    TrackCalls Track;
    // The character selection: remembers the scene it was entered from.
    std::function<void(int scene)> SetSelectionPreScene;
    // Adds to scene `index`, entered, what its content file does not hold, once it is built
    // (not to scene 4 as the stage behind the title).
    std::function<void(engine::World&, int index)> CompleteScene;

    // Sets Instance, answers the sound manager's questions, hides the loading screen.
    void Awake() override;
    void OnDestroy() override;

    // Enters scene `index` (1 to 4) without saving anything. Ignored while Loading.
    void LoadScene(int index);
    // Leaves the current scene, saving it, and enters `newScene` (1 to 4). Ignored while Loading.
    void LoadSceneFromScene(int newScene);
    // Leaves the long scene for the title over scene 4. Ignored while Loading.
    void LoadUIElement();
    // Enters scene `index` at once, with no cover and no save (the --scene start).
    void EnterDirect(int index);

    // Shows (opacity 1, interactive, blocking touches) or hides the loading screen at once.
    void SetActive(bool active);
    // The loading screen is interactive: from the end of a fade-in to the end of a fade-out.
    bool LoadingScreenShowing() const;
    // The loading screen's opacity now.
    float LoadingScreenAlpha() const;
    // Shows room `scene`'s own loading picture; false when it has none.
    bool ShowRoomImage(int scene);
    // Picks the next loading picture into LoadIndex: a different one when there are two or more.
    void GetNewIndex();

    // Fades the loading screen in (music out) or out over FadeTime, then sets it shown or hidden.
    engine::Sequence FadeLoadingScreen(bool active);
    // Covers, builds scene `sceneIndex` and its room, settles and uncovers.
    engine::Sequence LoadScene1(int sceneIndex);
    // Back to the title from the long scene.
    engine::Sequence LoadElement();

private:
    engine::CanvasGroup* Group() const;
    void ReleaseHeldObjects();
    void SaveRoomBeingLeft();
    void ShowImage(bool resize);
    std::function<bool()> StartSceneLoad(int index);
    void RebuildRoom(int sceneIndex);
};

}  // namespace game
