#pragma once
// The character track's records: the characters on the tray, page by page, as "/CharacterTrack"
// holds them, and the props riding on them, as "/TrackProps" holds them. It lives as long as the
// game, reads the files when it starts and writes them after every change. (The tray itself
// builds on these records.)
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/scenes/save_files.h"

namespace game {

struct CharacterData;

class CharacterTrack : public engine::Component {
public:
    static engine::Handle<CharacterTrack> Instance;

    // The node of the tray: whatever hangs beneath it rides on the track.
    engine::Handle<engine::Node> Track;

    // The characters on the track, page by page, in display order. Only characters.
    TrackPages Characters;
    // The props riding on track characters (directly or on other props) not on the tray now.
    RecordList TrackProps;

    // Sets Instance, gives characters that share an identity their own, and reads the files.
    void Awake() override;
    void OnDestroy() override;

    // Reads "/CharacterTrack" and "/TrackProps" again, as at start; a damaged file is set aside
    // and the shipped copy read, and a record on a page that is not a character is left out.
    void ResetData();
    // Writes Characters to "/CharacterTrack".
    void SaveData();
    // With true writes TrackProps to "/TrackProps". With false adds to TrackProps the record of
    // every prop beneath the tray (closed containers' contents too) that it does not hold yet,
    // with its place and what it hangs on.
    void SavePropsData(bool writeToFile);
    // Entering room `thisScene` (1 to 3; any other scene does nothing): every character standing
    // in one of the other two rooms joins page 0, and the props it holds, at any depth, join
    // TrackProps, so that the player can fetch it from here.
    void AddDataFromOtherScene(int thisScene);
    // Leaving scene `thisScene`, whose room file (for a room) was just written: a character is
    // afterwards in one room file or on the track, and a prop in TrackProps or in the room file
    // of whatever it rides on. Writes the room files; the caller writes the track's files.
    void TrimData(int thisScene);
    // Puts a new editor-made character on page 0 (a character record with its own copy of
    // `data`, not placed anywhere yet) and writes the file.
    void AddData(const CharacterData& data);
    // Every record of the character `data` (same UNIQUE_ID) takes its edited look, keeping its
    // room fields; the file is written whether any matched or not.
    void TryUpdateTrack(const CharacterData& data);
};

}  // namespace game
