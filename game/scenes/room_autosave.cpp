/*
 * Saves the shown room and the character track while the game runs. Watch joins an object's
 * release callbacks, which lead to Released: a drop onto the track is saved at once, and each
 * release also goes on to RequestSave, which keeps a single delayed SaveRoomAndTrack pending. Room
 * saves pass through SaveRoomNow, which refuses when the room cannot be saved and notes the time
 * that spaces out later requests.
 */
#include "game/scenes/room_autosave.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/creation/character_track.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/save_manager.h"

namespace game {

engine::Handle<RoomAutosave> RoomAutosave::Instance;

void RoomAutosave::Awake() {
    Instance = this;
}

void RoomAutosave::OnDestroy() {
    // Only the registered instance clears the handle, so an old one destroyed after a new one woke
    // does not wipe the new entry.
    if (Instance.Get() == this) Instance.Reset();
}

void RoomAutosave::Update() {
    if (SaveEveryFrame) SaveLoopFrame();
}

void RoomAutosave::WatchReleases() {
    std::vector<TouchControl*> touches;
    for (const auto& root : GetWorld().Roots()) root->GetComponentsInChildren(touches);
    for (TouchControl* touch : touches) Watch(*touch);
}

void RoomAutosave::Watch(TouchControl& touch) {
    // WatchReleases may meet the same object again; without this test one release would call
    // Released twice.
    for (const auto& entry : touch.DeTouchCallBacks) {
        if (entry.Owner.Get() == this) return;
    }
    touch.AddDeTouch(*this, [this, handle = engine::Handle<TouchControl>(&touch)] {
        if (TouchControl* released = handle.Get()) Released(*released);
    });
}

void RoomAutosave::Released(TouchControl& touch) {
    const MavuObject* object = touch.MavuObject.Get();
    const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    CharacterTrack* track = CharacterTrack::Instance.Get();
    if (object && !touch.CallbackOnly && track && loading && !loading->Loading &&
        IsOnTrack(*object)) {
        track->SaveNow(loading->CurrentScene);
        SaveRoomNow();
    }
    RequestSave();
}

void RoomAutosave::RequestSave() {
    if (IsInvoking("SaveRoom")) return;
    const double now = GetWorld().Time().Now;
    // With the last save at 10 and now 11, the delay is max(0.5, 10 + 3 - 11) = 2 s. The start
    // value of lastSave_ lies so far back that the first request waits SettleTime only.
    const float delay = std::max(SettleTime, float(lastSave_ + MinInterval - now));
    Invoke("SaveRoom", delay, [this] { SaveRoomAndTrack(); });
}

bool RoomAutosave::SaveRoomNow() {
    const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    if (!loading || loading->Loading) return false;
    // A page coming onto the tray is in the room but on no base yet: saved now, its characters
    // and their props would be written into the room and drop from their carriers. The save
    // waits for the page to arrive.
    if (CharacterTrackBusy()) {
        if (!IsInvoking("SaveRoom")) Invoke("SaveRoom", BusyRetry, [this] { SaveRoomAndTrack(); });
        return false;
    }
    const std::string_view room = SaveManager::RoomFile(loading->CurrentScene);
    if (room.empty()) return false;
    // Noted before the write, so a save that fails also holds back the next request by
    // MinInterval.
    lastSave_ = GetWorld().Time().Now;
    return bool(SaveManager::SaveCurrentScene(GetWorld(), SaveManager::UserFile(room)));
}

void RoomAutosave::SaveRoomAndTrack() {
    // A true result also means that LoadingCtrl exists, so its instance is used below without a
    // test.
    if (!SaveRoomNow()) return;
    if (CharacterTrack* track = CharacterTrack::Instance.Get())
        track->SaveNow(LoadingCtrl::Instance->CurrentScene);
}

void RoomAutosave::SaveLoopFrame() {
    if (!loopPages_) loopPages_ = SaveManager::LoadTrack();
    // The first frame counts as odd, so the filled contents are written first and the empty ones
    // on the next frame.
    const bool odd = ++loopFrames_ % 2 == 1;
    SaveRoomNow();
    RecordList props;
    CreationSlots slots(size_t(SaveManager::CreationSlotCount));
    if (odd) {
        for (int32_t id : {9001, 9002, 9003}) {
            auto record = std::make_shared<ObjectSaveData>();
            record->ObjectID = id;
            record->PrefabID = 1;
            props.push_back(record);
        }
        slots[0] = std::make_shared<CharacterData>();
        slots[0]->UNIQUE_ID = 77;
    }
    (void)SaveManager::SaveTrackProps(props);
    (void)SaveManager::SaveCreationData(slots);
    (void)SaveManager::SaveTrackData(*loopPages_);
    engine::Log::Info("save loop: frame {}", loopFrames_);
}

namespace {
const bool registered = engine::RegisterComponent<RoomAutosave>("RoomAutosave", [](auto& type) {
    type.Field("MinInterval", &RoomAutosave::MinInterval)
        .Field("SettleTime", &RoomAutosave::SettleTime);
});
}  // namespace

}  // namespace game
