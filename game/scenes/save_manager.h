#pragma once
// The save service: the six files in the player's data folder, the shipped starting copies of
// five of them, and collecting the movable objects of the room being left into its room file.
// It decides nothing about when saving happens; the loading service, the track, the character
// selection and the title's reset call it.
//
// Files are read whole and written through a temporary file that replaces the old one, so a
// crash never leaves a mix of old and new content. A room or track file that is missing or
// damaged is set aside as "<name>.damaged" and the shipped copy used instead (LoadRoom,
// LoadTrack), with one log line saying so.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/scenes/save_file_io.h"
#include "game/scenes/save_files.h"

namespace engine {
class World;
}

namespace game {

class MavuObject;

class SaveManager : public engine::Component {
public:
    static engine::Handle<SaveManager> Instance;

    // The PrefabID of every character record.
    static constexpr int32_t CharacterID = -50;
    // Slots of the created-characters file.
    static constexpr int CreationSlotCount = 20;

    // File names; each is appended to a folder path as it is.
    static constexpr std::string_view LongScene = "/longscene";
    static constexpr std::string_view AirenFang = "/airenfang";
    static constexpr std::string_view NvwuFang = "/nvwufang";
    static constexpr std::string_view CharacterTrack = "/CharacterTrack";
    static constexpr std::string_view TrackProps = "/TrackProps";
    static constexpr std::string_view CharacterCreation = "/CharacterCreation";
    // The folder, in the player's, of the files the last reset replaced.
    static constexpr std::string_view BeforeReset = "/before_reset";
    // The files with a shipped starting copy, in the order they are copied.
    static constexpr std::array<std::string_view, 5> ShippedFiles = {LongScene, AirenFang, NvwuFang,
                                                                     CharacterTrack, TrackProps};
    static constexpr std::array<std::string_view, 3> RoomFiles = {LongScene, AirenFang, NvwuFang};
    // The room file of scene `scene` (1 to 3), or empty for scenes without one.
    static constexpr std::string_view RoomFile(int scene) {
        return scene >= 1 && scene <= 3 ? RoomFiles[size_t(scene - 1)] : std::string_view();
    }

    // The folders every operation uses: the player's data folder and the folder of the shipped
    // starting files. Set before the service is created.
    static void SetFolders(std::string userDir, std::string shippedDir);
    static const std::string& UserDir();
    static const std::string& ShippedDir();
    // The player's file `name` ("/longscene"): UserDir() followed by the name.
    static std::string UserFile(std::string_view name);
    static std::string ShippedFile(std::string_view name);

    // Sets Instance and copies every missing shipped file into the player's folder.
    void Awake() override;
    void OnDestroy() override;

    // --- files -------------------------------------------------------------------------------
    // Reads a room file or "/TrackProps": none when its root is not a list of object records;
    // an error when the file is missing, unreadable or damaged.
    static LoadResult<RecordList> LoadFromFile(const std::string& dataPath);
    // Writes a room file (created when missing).
    static SaveStatus SaveToFile(const std::string& dataPath, const RecordList& records);
    // Writes "/TrackProps".
    static SaveStatus SaveTrackProps(const RecordList& records);
    // Reads "/CharacterTrack"; none when its root has another type.
    static LoadResult<TrackPages> LoadTrackData();
    // Writes "/CharacterTrack".
    static SaveStatus SaveTrackData(const TrackPages& pages);
    // Reads "/CharacterCreation"; a missing file reads as 20 empty slots.
    static LoadResult<CreationSlots> LoadCreationData();
    // Writes "/CharacterCreation".
    static SaveStatus SaveCreationData(const CreationSlots& slots);

    // Brings the object's own record up to date: its world position, and the base it hangs on
    // (Attaching false when none; the parent fields keep the last base).
    static void UpdateRecord(MavuObject& object);
    // The records of the room's movable objects (IsSavedObject, with an ObjectID, not riding on
    // the tray), each brought up to date (position; base when on one): what its file keeps.
    static RecordList CurrentSceneRecords(engine::World& world);
    // Writes CurrentSceneRecords to `dataPath`, and the room's looks beside it.
    static SaveStatus SaveCurrentScene(engine::World& world, const std::string& dataPath);
    // Gives every record of the character `data` (same UNIQUE_ID) in the three room files that
    // very look, and writes the files back. A file that cannot be read is left alone.
    void TryUpdateSceneData(const std::shared_ptr<CharacterData>& data);
    // Every shipped file replaces the player's file; "/CharacterCreation" is kept. The files it
    // replaces are kept in the folder BeforeReset (those of an earlier reset give way), so that
    // UndoReset can bring them back once.
    void ResetSave();
    // Whether the files the last reset replaced are kept.
    static bool CanUndoReset();
    // Puts the files the last reset replaced back and forgets them; false (logged) when there
    // are none or one cannot be put back (the others are back then, and nothing is forgotten).
    static bool UndoReset();

    // --- reading that always gives the player a room ----------------------------------------
    // The records of the room file (or "/TrackProps") `name` in the player's folder. A file
    // that is missing, unreadable, damaged or of another kind is renamed "<name>.damaged" (when
    // present), the shipped copy is put in its place and read; one log line says what
    // happened. Empty only when the shipped copy fails too (logged as an error).
    static RecordList LoadRoom(std::string_view name);
    // The same for "/CharacterTrack".
    static TrackPages LoadTrack();
    // The same for "/CharacterCreation", except that there is no shipped copy: a damaged file
    // is set aside and the player starts with 20 empty slots.
    static CreationSlots LoadCreation();

    // --- starting files ------------------------------------------------------------------------
    // Copies the shipped file `name` over the player's; false (logged) when it cannot be read
    // or written, and then the player's file is as it was.
    static bool CopyShippedFile(std::string_view name);
    // Copies each shipped file that the player's folder lacks; returns how many were copied.
    static int CopyMissingShippedFiles();

    // True for an object that room files hold: its parent is not named "Saveable", it has a
    // FindControl and a MoveControl, and its PrefabID is positive or CharacterID. (Saving also
    // needs a non-zero ObjectID.)
    static bool IsSavedObject(const MavuObject& object);
};

}  // namespace game
