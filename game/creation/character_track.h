#pragma once
// The character track's records: the characters on the tray, page by page, as "/CharacterTrack"
// holds them. It lives as long as the game, reads the file when it starts and writes it after
// every change. (The tray itself builds on these records.)
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/scenes/save_files.h"

namespace game {

struct CharacterData;

class CharacterTrack : public engine::Component {
public:
    static engine::Handle<CharacterTrack> Instance;

    // The characters on the track, page by page, in display order.
    TrackPages Characters;

    // Sets Instance and reads "/CharacterTrack" (a damaged file is recovered from the shipped
    // copy).
    void Awake() override;
    void OnDestroy() override;

    // Reads "/CharacterTrack" again, as at start.
    void ResetData();
    // Writes Characters to "/CharacterTrack".
    void SaveData();
    // Puts a new editor-made character on page 0 (a character record with its own copy of
    // `data`, not placed anywhere yet) and writes the file.
    void AddData(const CharacterData& data);
    // Every record of the character `data` (same UNIQUE_ID) takes its edited look, keeping its
    // room fields; the file is written whether any matched or not.
    void TryUpdateTrack(const CharacterData& data);
};

}  // namespace game
