#pragma once
// Keeps the player's progress when the game is closed without leaving the room: the room shown
// is saved a moment after a prop is released (at most once every few seconds) and when the game
// quits, into its room file, as a scene change would save it; the character track's files with
// it, at once when something goes onto the tray.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/scenes/save_files.h"

namespace game {

class TouchControl;

class RoomAutosave : public engine::Component {
public:
    static engine::Handle<RoomAutosave> Instance;

    // Least game time between two saves that releases ask for.
    float MinInterval = 3.0f;
    // Wait after a release, so the prop has settled on its base when it is saved.
    float SettleTime = 0.5f;
    // How soon a save put off while the tray brings a page on is tried again.
    static constexpr float BusyRetry = 0.1f;
    // Test hook for the crash test: every frame, save the room and rewrite the other save files
    // with alternating contents ("/TrackProps": empty or three records; "/CharacterCreation":
    // empty slots or one look; "/CharacterTrack": as read), logging "save loop: frame N".
    bool SaveEveryFrame = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Joins the release callbacks of every touchable object of the world not joined yet.
    void WatchReleases();
    // Joins the release callbacks of one object (one made while the game runs).
    void Watch(TouchControl& touch);
    // A prop was released: the room (then the track) is saved SettleTime later, or MinInterval
    // after the last save when that is later; releases meanwhile join the pending save. One let
    // go onto the tray, or onto what rides on it, leaves the room's file for the track's: both
    // are written at once, the track first, so no moment leaves it in neither.
    void Released(TouchControl& touch);
    void RequestSave();
    // Saves the room shown now into its room file; false when no room is shown, a scene change
    // is running, a page is coming onto the character tray (the save is then made once it is
    // on) or the file cannot be written.
    bool SaveRoomNow();
    // SaveRoomNow, then the track's files as they stand (CharacterTrack::SaveNow).
    void SaveRoomAndTrack();

private:
    void SaveLoopFrame();

    double lastSave_ = -1e9;
    long long loopFrames_ = 0;
    std::optional<TrackPages> loopPages_;
};

}  // namespace game
