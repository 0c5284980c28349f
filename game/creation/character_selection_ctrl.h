#pragma once
// The character selection screen (scene 4): a strip of 20 cells, one per created character,
// that always comes to rest with one cell centred (only that cell can be pressed). An empty
// cell makes a new random character; either kind opens the editor on its character. Leaving
// the editor stores the result in "/CharacterCreation" and carries the new look to the track
// and into the room files.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/scenes/save_files.h"

namespace engine {
class Node;
class UiButton;
}  // namespace engine

namespace game {

class InheritScrollRect;

class CharacterSelectionCtrl : public engine::Component {
public:
    static engine::Handle<CharacterSelectionCtrl> Instance;

    static constexpr int MaxCharacters = 20;
    // The strip's position runs over this many canvas units: the snap takes |distance| × this
    // / |speed| seconds, at most MaxSnapTime.
    static constexpr float SnapSpan = 11400;
    static constexpr float MaxSnapTime = 2;
    // Once the wheel stops, the strip settles on the nearest cell in this many seconds.
    static constexpr float WheelSnapTime = 0.2f;
    static constexpr float InitDelay = 0.5f;
    static constexpr int ViewSound = 19;

    // --- authored ----------------------------------------------------------------------------
    std::vector<engine::Handle<engine::Node>> AllCreationElements;
    std::vector<engine::Handle<engine::Node>> AllSelectionElements;
    engine::Handle<engine::UiButton> ReturnButton;
    engine::Handle<InheritScrollRect> m_ScrollRect;
    // Child 0 of a cell is the button for an empty slot, child 1 the button for a filled one,
    // with a CharacterPreview below it that draws the character; both open the cell.
    std::vector<engine::Handle<engine::Node>> Cells;

    // --- run time ----------------------------------------------------------------------------
    CreationSlots Datas;
    int CurrentIndex = -1;
    // The scene to go back to; -1: the title.
    int PreScene = -1;
    bool SpeedLimitReached = false;
    bool Lock = false;

    void Awake() override;
    // Reads the created characters; Init follows 0.5 s later.
    void Start() override;
    // Snaps the strip to a cell once a drag, or a turn of the wheel, has ended.
    void Update() override;
    void OnDestroy() override;

    void Init();
    // The editor view (true) or the selection view (false); stores the characters either way.
    void SetCreationMode(bool active);
    // Opens slot `index` in the editor, making a new random character when it is empty.
    void OnNewCharacterCreate(int index);
    // Leaves the screen for the scene it was entered from.
    void ReturnHome();
    // Whether the editor view shows.
    bool InEditor() const;

    // The UNIQUE_ID of every character stored in "/CharacterCreation".
    static std::unordered_set<int32_t> GetIDs();

    // Glides the strip to `target` over `duration` seconds; the wheel stays out meanwhile.
    engine::Sequence Reenable(float target, float duration);

private:
    // Makes cell `cell` the pressable one and glides the strip onto it.
    void SnapTo(int cell, float duration);
    void SetCellsInteractable(int cell);
    void ShowCells();
    void Store();
    bool leaving_ = false;
    bool wheeled_ = false;  // the wheel moved the strip and no snap has followed yet
};

}  // namespace game
