#pragma once
// The character track's records: the characters on the tray, page by page, as "/CharacterTrack"
// holds them, and the props riding on them, as "/TrackProps" holds them. It lives as long as the
// game, reads the files when it starts and writes them after every change. It opens and closes
// the tray (track_control.h) and brings the characters of one page onto it, with what they hold.
#include <memory>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/creation/track_sort.h"
#include "game/scenes/save_files.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

struct CharacterData;
class MavuObject;

class CharacterTrack : public engine::Component {
public:
    static engine::Handle<CharacterTrack> Instance;

    // How far an open tray lowers the view, making room for itself at the bottom.
    static constexpr float ViewDrop = 2.09f;
    // The view's height with the tray closed.
    static constexpr float ViewY = 5.4f;

    // The node of the tray: whatever hangs beneath it rides on the track.
    engine::Handle<engine::Node> Track;
    // The UI shown while the tray is open (its close button) and while it is closed (its open
    // button).
    engine::Handle<engine::Node> MenuTrack;
    engine::Handle<engine::Node> OpenTrack;
    // The ring on each sort button, shown on the chosen order's (index = its TrackSort).
    std::vector<engine::Handle<engine::Node>> SortButtons;
    // The tray's pictures, drawn only while it is open.
    std::vector<engine::Handle<engine::SpriteRenderer>> TrackRenderers;
    // The tray's cloud puff (a TrackFX template), and the effect played with the puffs where a
    // child puts a character on the tray or takes one off.
    engine::TemplateRef CloudEffect;
    int32_t CloudSound = 45;

    // The characters on the track, page by page, in display order. Only characters.
    TrackPages Characters;
    // The props riding on track characters (directly or on other props) not on the tray now.
    RecordList TrackProps;

    // A page is being brought onto the tray.
    bool LOCK = false;
    // The props of a page are still being put back on their carriers.
    bool PropLock = false;
    // The tray is open (its close button shows).
    bool Opened = false;
    // The order the pages are built in.
    TrackSort CurrentSort = TrackSort::Interaction;
    // The identities the SelfDress order puts first.
    std::set<int32_t> SelfDressIDs;
    // The page shown on the tray.
    int32_t CurrentActiveGroup = 0;
    // One flag per page: the page can be reached by paging.
    std::vector<bool> PageActive;
    // The props brought onto the tray by the last spawn.
    std::vector<engine::Handle<MavuObject>> GeneratedProps;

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
    // Writes both files while room `thisScene` is shown, as leaving it would write them, the
    // rooms left as they are: what rides on the track and stands in no room (the room shown
    // counted by its live objects, the others by their files). So a game killed now finds
    // everyone in one place.
    void SaveNow(int thisScene);
    // Entering room `thisScene` (1 to 3; any other scene does nothing): every character standing
    // in one of the other two rooms joins page 0, and the props it holds, at any depth, join
    // TrackProps, so that the player can fetch it from here.
    void AddDataFromOtherScene(int thisScene);
    // Leaving scene `thisScene`, whose room file (for a room) was just written: a character is
    // afterwards in one room file or on the track, and a prop in TrackProps or in the room file
    // of whatever it rides on. Writes the room files; the caller writes the track's files.
    void TrimData(int thisScene);
    // Puts a new editor-made character on page 0 (a character record with its own copy of
    // `data`, not placed anywhere yet, stamped as played with now) and writes the file.
    void AddData(const CharacterData& data);
    // Every record of the character `data` (same UNIQUE_ID) takes its edited look, keeping its
    // room fields; the file is written whether any matched or not.
    void TryUpdateTrack(const CharacterData& data);

    // Opens (true) or closes the tray; nothing while the tray or the track is busy. Opening
    // lowers the view and brings page 0 onto the tray; closing keeps what the characters hold
    // and sends them off the screen.
    void SetTrack(bool active);
    // Shows or hides the tray and its buttons (hidden outside the rooms).
    void SetTrackElement(bool active);
    // Before a scene change: the tray's props are kept, its objects destroyed; the records stay.
    void DestroyCharacters();
    // Builds the pages again in CurrentSort, MaxCharacterPerPage a page; the records beyond the
    // order's split fill pages that paging does not reach.
    void RearrangeDatas();
    // The number of pages paging reaches (those before the first unreachable one).
    int ReachablePages() const;
    // True when a page holds a character with `character`'s UNIQUE_ID.
    bool OnAPage(const ObjectSaveData& character) const;
    // A sort button (TrackSort 0 to 3): the pages are built in that order and the first shown.
    // The order already chosen only clicks.
    void SortCharacters(int method);
    // Builds the pages again in CurrentSort and shows the first from then on (brought onto the
    // tray at once when it is open); nothing while the tray or the track is busy.
    void ForceSort();
    // The previous (left) or next page replaces the one on the tray; false, and nothing changes,
    // past the first or the last page reached, or while the tray or the track is busy.
    bool SwapPage(bool left);
    // Brings page `index` onto the tray (when the tray opens).
    void SpawnCharacters(int index);
    // `count` cloud puffs around `at`, each up to a unit off along x and, apart, along y.
    void PuffAround(const glm::vec3& at, int count);
    // A child put `character` on the tray or took it off: a few puffs where it is, with a sound.
    void CharacterMoved(const MavuObject& character);
    // The characters on the tray changed (one taken off, one or more put on): the page shown
    // becomes their records, left to right. Nothing while a page is being brought on.
    void UpdateCharacters(const std::vector<MavuObject*>& characters);

private:
    // Adds to `into` the record of every prop beneath the tray that it does not hold yet, with
    // its place and what it hangs on.
    void CollectTrayProps(RecordList& into) const;
    // Brings page `index` onto the tray: walking in from the screen edges, or straight into the
    // slots (after a sort or a page change).
    engine::Sequence SpawnPage(int index, bool fromEdges);
    void ShowChosenSort();
    // Builds the props riding on `characters` from TrackProps (whose records they take while
    // live), carriers before what they carry, into GeneratedProps.
    void SpawnProps(const std::vector<MavuObject*>& characters);
    // Puts each generated prop back on its carrier: the characters' first, then the props'.
    engine::Sequence InitProps(std::vector<MavuObject*> characters);
    // Lowers or raises the view and swaps the open and close buttons.
    engine::Sequence FadeCanvas(bool active);
};

}  // namespace game
