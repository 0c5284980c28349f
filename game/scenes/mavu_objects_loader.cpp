/*
 * Keeps a room's live objects in a table by ObjectID and puts them back as they were saved.
 * InitializeGame fills the pool at once and restores from it 0.1 s later, objects first and prop
 * looks after them. Objects made during play enter through AdoptMadeObject, which takes an unused
 * number from NewObjectID. The INITDATA pass is separate and only writes identities into the
 * scene.
 */
#include "game/scenes/mavu_objects_loader.h"

#include <limits>
#include <unordered_set>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/core/all_in_world.h"
#include "game/core/mavu_object.h"
#include "game/creation/character_track.h"
#include "game/interaction/base_control.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/prop_looks.h"
#include "game/scenes/room_autosave.h"
#include "game/scenes/save_manager.h"

namespace game {

engine::Handle<MavuObjectsLoader> MavuObjectsLoader::Instance;

namespace {

void AddIds(std::unordered_set<int32_t>& ids, const RecordList& records) {
    for (const auto& record : records) ids.insert(record->ObjectID);
}

}  // namespace

void MavuObjectsLoader::Pool::Clear() {
    // Both go together, since index_ holds positions in entries_.
    entries_.clear();
    index_.clear();
}

void MavuObjectsLoader::Pool::Add(int32_t id, MavuObject& object) {
    // A later object with a known id is left out of the pool altogether, so it is not restored
    // through it either.
    if (index_.contains(id)) return;
    // The size before the append is the new entry's position: the third object gets 2. Entries are
    // never removed singly, so positions stay valid.
    index_.emplace(id, entries_.size());
    entries_.emplace_back(id, engine::Handle<MavuObject>(&object));
}

// Null both for an unknown id and for an object that has since gone, as its entry stays behind
// with an empty handle.
MavuObject* MavuObjectsLoader::Pool::Find(int32_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : entries_[it->second].second.Get();
}

void MavuObjectsLoader::Awake() {
    Instance = this;
}

void MavuObjectsLoader::OnDestroy() {
    // Another loader may have taken Instance already; only the loader still named there clears it.
    if (Instance.Get() == this) Instance.Reset();
}

void MavuObjectsLoader::Update() {
    if (!INITDATA) return;
    InitializeAllMavuObjects();
    INITDATA = false;
}

void MavuObjectsLoader::InitializeGame() {
    MavuObjectsPool.Clear();
    for (MavuObject* object : AllInWorld<MavuObject>(GetWorld())) {
        if (object->IsActiveAndEnabled() && !object->IsDestroying() && !IsOnTrack(*object))
            MavuObjectsPool.Add(object->MavuSave->ObjectID, *object);
    }
    // The loader is passed as an argument, not captured: the coroutine keeps its parameters across
    // the wait, while captures would die with this temporary lambda.
    StartSequence("Init", [](MavuObjectsLoader* self) -> engine::Sequence {
        // By then every new object has started and its modules have found one another.
        co_await engine::Wait(0.1f);
        for (const auto& [id, handle] : self->MavuObjectsPool.Entries()) {
            // An object may have been destroyed during the wait.
            if (MavuObject* object = handle.Get()) object->InitalizeMavuobject(nullptr);
        }
        // The candles, lamps and doors as the room was left.
        const int scene = LoadingCtrl::Instance ? LoadingCtrl::Instance->CurrentScene : 0;
        // A scene without a room file gives an empty name and has no looks to restore.
        if (std::string_view room = SaveManager::RoomFile(scene); !room.empty())
            RestorePropLooks(self->GetWorld(), SaveManager::UserFile(room));
    }(this));
}

void MavuObjectsLoader::InitializeAllMavuObjects() {
    engine::World& world = GetWorld();
    for (MavuObject* object : AllInWorld<MavuObject>(world)) {
        if (object->IsActiveAndEnabled()) object->InitalizeSave();
    }
    for (BaseControl* base : AllInWorld<BaseControl>(world)) {
        if (base->IsActiveAndEnabled()) base->BaseID = base->InstanceId();
    }
}

int32_t MavuObjectsLoader::NewObjectID(engine::World& world, int32_t preferred) {
    // Starting with 0 in the set is what keeps 0 from ever being given out.
    std::unordered_set<int32_t> taken{0};
    for (MavuObject* object : AllInWorld<MavuObject>(world))
        taken.insert(object->MavuSave->ObjectID);
    for (std::string_view room : SaveManager::RoomFiles) {
        // A file that cannot be read or holds no records adds nothing.
        if (auto read = SaveManager::LoadFromFile(SaveManager::UserFile(room)); read && *read)
            AddIds(taken, **read);
    }
    if (auto props = SaveManager::LoadFromFile(SaveManager::UserFile(SaveManager::TrackProps));
        props && *props)
        AddIds(taken, **props);
    if (auto pages = SaveManager::LoadTrackData(); pages && *pages) {
        for (const RecordList& page : **pages) AddIds(taken, page);
    }
    // The track in memory runs ahead of its files: what went onto it since they were written.
    if (const CharacterTrack* track = CharacterTrack::Instance.Get()) {
        for (const RecordList& page : track->Characters) AddIds(taken, page);
        AddIds(taken, track->TrackProps);
    }
    int32_t id = preferred;
    // With 41 and 42 taken, a preferred 41 gives 43. After the largest number the search goes on
    // from the smallest, because adding 1 there would overflow.
    while (taken.contains(id))
        id = id == std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::min()
                                                       : id + 1;
    return id;
}

void MavuObjectsLoader::AdoptMadeObject(MavuObject& made) {
    ObjectSaveData& record = *made.MavuSave;
    // The id comes first, as the pool files the object under it. Without a loader or an autosave
    // only that step is skipped.
    record.ObjectID = NewObjectID(made.GetWorld(), made.GetNode().InstanceId());
    if (MavuObjectsLoader* loader = Instance.Get())
        loader->MavuObjectsPool.Add(record.ObjectID, made);
    RoomAutosave* autosave = RoomAutosave::Instance.Get();
    if (TouchControl* touch = made.GetMavuFunction<TouchControl>(); touch && autosave)
        autosave->Watch(*touch);
}

namespace {
// The constant exists for its initialiser, which registers the type at program start. The strings
// are the names content uses, so they must not change with the members.
const bool registered =
    engine::RegisterComponent<MavuObjectsLoader>("MavuObjectsLoader", [](auto& type) {
        type.Field("INITDATA", &MavuObjectsLoader::INITDATA)
            .Field("CharacterPrefab", &MavuObjectsLoader::CharacterPrefab)
            .Field("AirenPrefab", &MavuObjectsLoader::AirenPrefab);
    });
}  // namespace

}  // namespace game
