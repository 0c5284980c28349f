/*
 * Loads, saves, repairs and resets the player's save files. Reading takes a file's bytes through
 * the decoder to a graph and from there to records, pages or slots; saving runs the other way and
 * ends in an atomic write. LoadRoom, LoadTrack and LoadCreation build on the plain loaders and
 * return usable content even when the file is bad. Paths come from one pair of folders shared by
 * the whole process, so SetFolders has to run before Awake, which clears old temporaries and
 * copies in starting files that are missing.
 */
#include "game/scenes/save_manager.h"

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/placement_companions.h"
#include "game/props/garden/garden_beds.h"
#include "game/scenes/prop_looks.h"

namespace game {

engine::Handle<SaveManager> SaveManager::Instance;

namespace {

using engine::nrbf::Error;
using engine::nrbf::Graph;
using engine::nrbf::Result;

struct Folders {
    std::string User;
    std::string Shipped;
};

// The static is created at the first call, so the order in which other globals are set up does not
// matter. Until SetFolders runs both strings are empty, and an empty user folder is taken as "not
// set".
Folders& TheFolders() {
    static Folders folders;
    return folders;
}

// Reads and decodes a whole file; errors name the file.
Result<Graph> ReadGraph(const std::string& path) {
    Result<std::vector<uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes) return bytes.Err();
    Result<Graph> graph = engine::nrbf::Read(*bytes);
    // Decoding sees only bytes and cannot name the file, so the path is added here; errors from
    // ReadFileBytes carry it already.
    if (!graph) return Error{path + ": " + graph.Err().Text(), std::nullopt};
    return graph;
}

// There are three outcomes: an error, a success holding nothing because the root is of another
// kind, and a success with content. Callers must therefore test both `read` and `*read` before
// using the content.
template <class T>
LoadResult<T> ReadAs(const std::string& path, LoadResult<T> (*from)(const Graph&)) {
    Result<Graph> graph = ReadGraph(path);
    if (!graph) return graph.Err();
    LoadResult<T> content = from(*graph);
    if (!content) return Error{path + ": " + content.Err().Text(), std::nullopt};
    return content;
}

// The graph is encoded completely in memory before the file is touched, so a failed encoding
// leaves the old file alone. Failures are logged here, which lets a caller such as
// TryUpdateSceneData drop the status.
SaveStatus WriteGraph(const std::string& path, const Graph& graph) {
    Result<std::vector<uint8_t>> bytes = engine::nrbf::Write(graph);
    SaveStatus status = bytes ? WriteFileAtomically(path, *bytes)
                              : SaveStatus(Error{path + ": " + bytes.Err().Text(), std::nullopt});
    if (!status) engine::Log::Error("{}", status.Err().Message);
    return status;
}

// Keeps a copy of a bad file as "<path>.damaged" (replacing an older one); the file itself stays
// until the shipped copy replaces it in one step, so a crash meanwhile never leaves it missing.
bool SetAside(const std::string& path) {
    std::error_code ec;
    // False for a file that does not exist keeps the callers' log lines from speaking of a
    // ".damaged" copy that was never made.
    if (!std::filesystem::exists(path, ec)) return false;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // A folder or the like in its place: moved aside whole, as it cannot be replaced.
        std::filesystem::remove_all(path + ".damaged", ec);
        std::filesystem::rename(path, path + ".damaged", ec);
        return !ec;
    }
    std::filesystem::copy_file(path, path + ".damaged",
                               std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

// Brings `slots` to `count` slots: the first keep their places, characters beyond the last
// move into empty slots in order. Returns how many found no empty slot.
int FitSlots(CreationSlots& slots, int count) {
    // The minimum keeps the start of the range inside a vector shorter than `count`; nothing is
    // extra then, and the resize adds empty slots. With a count of 3, the slots A, null, B, C, D
    // are cut to A, null, B; C moves into the gap, D finds none, and the result is 1.
    CreationSlots extra(slots.begin() + std::min<ptrdiff_t>(count, ptrdiff_t(slots.size())),
                        slots.end());
    slots.resize(size_t(count));
    int lost = 0;
    auto empty = slots.begin();
    for (auto& look : extra) {
        if (!look) continue;
        // The search goes on from the last slot filled, since there is no gap before it. Once it
        // has reached the end it stays there, and each further character counts as lost.
        empty = std::find(empty, slots.end(), nullptr);
        if (empty == slots.end()) {
            ++lost;
            continue;
        }
        *empty = std::move(look);
    }
    return lost;
}

// Reads the player's file `name`; when that fails, sets the file aside, puts the shipped copy
// in its place and reads that. One line says what happened.
template <class T>
T LoadOrRecover(std::string_view name, LoadResult<T> (*from)(const Graph&), std::string_view what) {
    const std::string path = SaveManager::UserFile(name);
    std::error_code ec;
    // This must be noted before the shipped copy is put in place, because afterwards the file
    // exists in either case and a missing file could not be told from a damaged one.
    const bool present = std::filesystem::exists(path, ec);
    LoadResult<T> read = ReadAs(path, from);
    if (read && *read) return std::move(**read);
    const std::string why = !read ? read.Err().Message : path + ": holds no " + std::string(what);
    // The bad file is set aside before CopyShippedFile overwrites it. For a missing file this is
    // skipped.
    const bool setAside = present && SetAside(path);
    if (SaveManager::CopyShippedFile(name)) {
        // Reads the copy just written to the user folder, not the shipped original, so what is
        // returned is also what the next start will find there.
        LoadResult<T> shipped = ReadAs(SaveManager::UserFile(name), from);
        if (shipped && *shipped) {
            if (!present) {
                engine::Log::Warning("{}: the file is missing; starting from the shipped copy",
                                     path);
            } else {
                engine::Log::Warning("{}; {}starting from the shipped copy", why,
                                     setAside ? "kept it as " + path + ".damaged, " : "");
            }
            return std::move(**shipped);
        }
        engine::Log::Error("{}; the shipped copy is no good either ({}): starting empty", why,
                           shipped ? "no " + std::string(what) : shipped.Err().Message);
        return T();
    }
    engine::Log::Error("{}; no shipped copy to start from: starting empty", why);
    return T();
}

}  // namespace

void SaveManager::SetFolders(std::string userDir, std::string shippedDir) {
    TheFolders() = {std::move(userDir), std::move(shippedDir)};
}

const std::string& SaveManager::UserDir() {
    return TheFolders().User;
}

const std::string& SaveManager::ShippedDir() {
    return TheFolders().Shipped;
}

// The parts are joined without a separator, so the name must bring its own slash: "saves" and
// "/TrackProps" make "saves/TrackProps".
std::string SaveManager::UserFile(std::string_view name) {
    return UserDir() + std::string(name);
}

std::string SaveManager::ShippedFile(std::string_view name) {
    return ShippedDir() + std::string(name);
}

void SaveManager::Awake() {
    Instance = this;
    if (!UserDir().empty()) RemoveStaleTemporaries(UserDir());
    CopyMissingShippedFiles();
}

void SaveManager::OnDestroy() {
    // Only the manager that Instance points to clears it. If a newer one has already taken its
    // place in Awake, destroying the older one leaves the newer reachable.
    if (Instance.Get() == this) Instance.Reset();
}

LoadResult<RecordList> SaveManager::LoadFromFile(const std::string& dataPath) {
    return ReadAs(dataPath, &RecordListFrom);
}

SaveStatus SaveManager::SaveToFile(const std::string& dataPath, const RecordList& records) {
    return WriteGraph(dataPath, RecordListGraph(records));
}

SaveStatus SaveManager::SaveTrackProps(const RecordList& records) {
    return SaveToFile(UserFile(TrackProps), records);
}

LoadResult<TrackPages> SaveManager::LoadTrackData() {
    return ReadAs(UserFile(CharacterTrack), &TrackPagesFrom);
}

SaveStatus SaveManager::SaveTrackData(const TrackPages& pages) {
    return WriteGraph(UserFile(CharacterTrack), TrackGraph(pages));
}

LoadResult<CreationSlots> SaveManager::LoadCreationData() {
    const std::string path = UserFile(CharacterCreation);
    // A missing creation file is not an error: it gives a full set of empty slots, so LoadCreation
    // returns without logging. LoadTrackData makes no such exception and reports a missing file.
    if (!std::filesystem::exists(path)) {
        return std::optional<CreationSlots>(CreationSlots(size_t(CreationSlotCount)));
    }
    return ReadAs(path, &CreationSlotsFrom);
}

SaveStatus SaveManager::SaveCreationData(const CreationSlots& slots) {
    return WriteGraph(UserFile(CharacterCreation), CreationGraph(slots));
}

// This test also decides which objects of a fresh scene give way to those of the room file, so a
// change here affects both what is saved and what is removed. Only the direct parent's name is
// compared, not those further up.
bool SaveManager::IsSavedObject(const MavuObject& object) {
    const engine::Node* parent = object.GetNode().Parent();
    if (parent && parent->Name == content_names::UnsavedParent) return false;
    if (!object.GetMavuFunction<FindControl>() || !object.GetMavuFunction<MoveControl>())
        return false;
    const int32_t prefab = object.MavuSave->PrefabID;
    return prefab > 0 || prefab == CharacterID;
}

// Writes into the object's own record, not a copy. Only x and y of the world position are kept.
void SaveManager::UpdateRecord(MavuObject& object) {
    ObjectSaveData& record = *object.MavuSave;
    const glm::vec3 p = object.GetNode().WorldPosition();
    record.x = p.x;
    record.y = p.y;
    const FindControl* find = object.GetMavuFunction<FindControl>();
    // An object without a FindControl, or with one that is attached to nothing, ends in the else
    // branch. A base that has no carrier object is stored with parent 0, and its BaseID then
    // identifies it.
    if (const BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr) {
        const MavuObject* carrier = base->MavuObject.Get();
        record.Attaching = true;
        record.ParentObjectID = carrier ? carrier->MavuSave->ObjectID : 0;
        record.ParentBaseID = base->BaseID;
    } else {
        record.Attaching = false;  // the parent fields keep the last base
    }
}

RecordList SaveManager::CurrentSceneRecords(engine::World& world) {
    std::vector<MavuObject*> objects;
    for (const auto& root : world.Roots()) root->GetComponentsInChildren(objects);
    RecordList records;
    for (MavuObject* object : objects) {
        // Something destroyed this frame (eaten, thrown away) is gone from the room.
        if (object->IsDestroying() || !IsSavedObject(*object)) continue;
        // What rides on the tray is the track's: it keeps its records itself.
        if (object->MavuSave->ObjectID == 0 || IsOnTrack(*object)) continue;
        // The record is refreshed only after the filters, so objects that are skipped keep theirs
        // unchanged. The returned list shares the live records with the objects; a caller that
        // needs a snapshot has to write it out before they change again.
        UpdateRecord(*object);
        records.push_back(object->MavuSave);
    }
    return records;
}

// The props' looks are saved only after the records were written, so a failure there leaves the
// looks file as it was.
SaveStatus SaveManager::SaveCurrentScene(engine::World& world, const std::string& dataPath) {
    SaveStatus saved = SaveToFile(dataPath, CurrentSceneRecords(world));
    if (!saved) return saved;
    return SavePropLooks(world, dataPath);
}

// Carries an edited character into the room files, not into objects of the running scene. Each
// room stands by itself: one that cannot be read is logged and left as it is, and the others are
// still updated.
void SaveManager::TryUpdateSceneData(const std::shared_ptr<CharacterData>& data) {
    if (!data) return;
    for (std::string_view name : RoomFiles) {
        const std::string path = UserFile(name);
        LoadResult<RecordList> read = LoadFromFile(path);
        if (!read || !*read) {
            engine::Log::Error("{}: not updating the edited character: {}", path,
                               read ? "no list of object records" : read.Err().Message);
            continue;
        }
        for (const auto& record : **read) {
            const auto& look = record->My_CharacterData;
            // Each record keeps its own look and what the rooms did to it.
            if (look && look->UNIQUE_ID == data->UNIQUE_ID) look->CopyEditorFields(*data);
        }
        (void)SaveToFile(path, **read);
    }
}

namespace {

// Copies the file at `from` to `to` through a temporary file; false (logged) on failure.
bool CopyFileAtomically(const std::string& from, const std::string& to) {
    // The source is read whole before the target is touched, so a source that cannot be read
    // leaves the target unchanged.
    Result<std::vector<uint8_t>> bytes = ReadFileBytes(from);
    SaveStatus written = bytes ? WriteFileAtomically(to, *bytes) : SaveStatus(bytes.Err());
    if (!written) engine::Log::Error("cannot copy {} to {}: {}", from, to, written.Err().Message);
    return bool(written);
}

std::string BeforeResetFile(std::string_view name) {
    return SaveManager::UserFile(SaveManager::BeforeReset) + std::string(name);
}

// The files beside the rooms that a reset empties, each room's props' looks and the garden's
// beds, each with where the reset keeps it.
std::vector<std::pair<std::string, std::string>> FilesBesideTheRooms() {
    // ResetSave and UndoReset both walk this one table, so they agree on where each file is kept.
    // A further file that a reset should empty needs its pair here and its removal in ResetSave.
    std::vector<std::pair<std::string, std::string>> files;
    for (std::string_view name : SaveManager::RoomFiles)
        files.emplace_back(LooksFileOf(SaveManager::UserFile(name)),
                           LooksFileOf(BeforeResetFile(name)));
    files.emplace_back(SaveManager::UserFile(GardenBeds::FileName),
                       BeforeResetFile(GardenBeds::FileName));
    return files;
}

}  // namespace

void SaveManager::ResetSave() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The files kept by an earlier reset go first, so only the latest reset can be undone. The
    // folder is made anew at once, and its mere existence is what CanUndoReset looks for.
    fs::remove_all(UserFile(BeforeReset), ec);
    fs::create_directories(UserFile(BeforeReset), ec);
    for (std::string_view name : ShippedFiles) {
        // A file that cannot be kept is not replaced either: nothing is lost without an undo.
        if (fs::exists(UserFile(name), ec) &&
            !CopyFileAtomically(UserFile(name), BeforeResetFile(name)))
            continue;
        CopyShippedFile(name);
    }
    // Every room starts again with its props' first looks and nothing grown in the garden; what
    // they were is kept with the rooms, and stays as it is when it cannot be kept.
    bool kept = true;
    // The copy stands to the left of `&&`, so each existing file is still tried after another has
    // failed, while `kept` remembers the failure.
    for (const auto& [file, keptAt] : FilesBesideTheRooms()) {
        if (fs::exists(file, ec)) kept = CopyFileAtomically(file, keptAt) && kept;
    }
    // The looks and the garden are treated as one: nothing is removed until each of their existing
    // files has its copy.
    if (!kept) return;
    for (std::string_view name : RoomFiles) fs::remove(LooksFileOf(UserFile(name)), ec);
    GardenBeds::Forget();
}

bool SaveManager::CanUndoReset() {
    std::error_code ec;
    // Without a user folder the path would be the bare BeforeReset name, which might match some
    // unrelated folder, so that case is ruled out first.
    return !UserDir().empty() && std::filesystem::is_directory(UserFile(BeforeReset), ec);
}

bool SaveManager::UndoReset() {
    namespace fs = std::filesystem;
    if (!CanUndoReset()) return false;
    bool all = true;
    std::error_code ec;
    for (std::string_view name : ShippedFiles) {
        if (fs::exists(BeforeResetFile(name), ec))
            all = CopyFileAtomically(BeforeResetFile(name), UserFile(name)) && all;
    }
    for (const auto& [file, keptAt] : FilesBesideTheRooms()) {
        if (fs::exists(keptAt, ec))
            all = CopyFileAtomically(keptAt, file) && all;
        else
            fs::remove(file, ec);
    }
    // The kept folder is deleted only when every copy succeeded. Otherwise CanUndoReset stays true
    // and the undo can be run again, as the kept files have only been read.
    if (all) {
        fs::remove_all(UserFile(BeforeReset), ec);
        engine::Log::Info("the rooms are back as they were before the reset");
    } else {
        engine::Log::Error("some rooms could not be brought back; the kept files stay");
    }
    return all;
}

RecordList SaveManager::LoadRoom(std::string_view name) {
    return LoadOrRecover(name, &RecordListFrom, "list of object records");
}

TrackPages SaveManager::LoadTrack() {
    return LoadOrRecover(CharacterTrack, &TrackPagesFrom, "list of track pages");
}

// Never falls back on a shipped copy, unlike the rooms and the track. It saves what characters it
// can, and it writes nothing to the creation file itself: the corrected slots reach the disk with
// the next SaveCreationData.
CreationSlots SaveManager::LoadCreation() {
    const std::string path = UserFile(CharacterCreation);
    LoadResult<CreationSlots> read = LoadCreationData();
    if (read && *read) {
        CreationSlots slots = std::move(**read);
        if (slots.size() == size_t(CreationSlotCount)) return slots;
        const size_t had = slots.size();
        const int lost = FitSlots(slots, CreationSlotCount);
        // The copy preserves any characters that did not fit, since the next save will write only
        // the fitted slots.
        const bool setAside = SetAside(path);
        engine::Log::Warning(
            "{}: holds {} slots, not {}; {}its characters are in the {} slots{}", path, had,
            CreationSlotCount, setAside ? "kept it as " + path + ".damaged, " : "",
            CreationSlotCount,
            lost > 0 ? ", but for " + std::to_string(lost) + " that did not fit" : "");
        return slots;
    }
    const std::string why = read ? path + ": holds no array of looks" : read.Err().Message;
    const bool setAside = SetAside(path);
    const std::string kept = setAside ? "kept it as " + path + ".damaged, " : "";
    // A damaged array keeps the characters that can still be read, each in its slot.
    int unreadable = 0;
    // Reading the path again works after SetAside because a regular file is copied and stays in
    // place. If a folder stood there it has been moved away, so this fails and the slots start
    // empty.
    Result<Graph> graph = ReadGraph(path);
    std::optional<CreationSlots> readable =
        graph ? ReadableCreationSlots(*graph, unreadable) : std::nullopt;
    if (readable &&
        std::ranges::any_of(*readable, [](const auto& look) { return look != nullptr; })) {
        // Characters that could not be read and those that found no slot are added up: two
        // unreadable ones and one without room are logged as 3 lost.
        const int lost = FitSlots(*readable, CreationSlotCount) + unreadable;
        engine::Log::Warning("{}; {}starting with the characters that could be read ({} lost)", why,
                             kept, lost);
        return std::move(*readable);
    }
    engine::Log::Warning("{}; {}starting with {} empty slots", why, kept, CreationSlotCount);
    return CreationSlots(size_t(CreationSlotCount));
}

// Replaces whatever file is at the target, so callers must decide beforehand whether that one may
// go. When the shipped file cannot be read, the target is not touched.
bool SaveManager::CopyShippedFile(std::string_view name) {
    const std::string target = UserFile(name);
    Result<std::vector<uint8_t>> bytes = ReadFileBytes(ShippedFile(name));
    if (!bytes) {
        engine::Log::Error("cannot copy the starting file to {}: {}", target, bytes.Err().Message);
        return false;
    }
    SaveStatus written = WriteFileAtomically(target, *bytes);
    if (!written) {
        engine::Log::Error("cannot copy the starting file {}: {}", ShippedFile(name),
                           written.Err().Message);
        return false;
    }
    return true;
}

int SaveManager::CopyMissingShippedFiles() {
    if (UserDir().empty()) {
        engine::Log::Error("the save service has no data folder: nothing is copied or saved");
        return 0;
    }
    int copied = 0;
    for (std::string_view name : ShippedFiles) {
        // Names that already have a regular file are left alone, even if its content is damaged;
        // that is dealt with when the file is loaded.
        if (!IsRegularFile(UserFile(name)) && CopyShippedFile(name)) ++copied;
    }
    if (copied > 0) engine::Log::Info("copied {} starting files into {}", copied, UserDir());
    return copied;
}

namespace {
// Nothing reads this constant. Initialising it before the program's main work is what registers
// the component under its name.
const bool registered = engine::RegisterComponent<SaveManager>("SaveManager");
}  // namespace

}  // namespace game
