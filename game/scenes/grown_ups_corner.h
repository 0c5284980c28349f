#pragma once
// The grown-ups' corner, reached from the title's small button past the grown-ups' check: the
// music and effects volumes, the privacy page, bringing back the rooms the last reset replaced,
// the folder of the children's photos, and (on a shared screen that the game keeps to itself)
// the way out of the game. Closing it forgets the check.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class UiText;
}  // namespace engine

namespace game {

class ParentalGate;

class GrownUpsCorner : public engine::Component {
public:
    // Volumes go up and down in tenths.
    static constexpr float VolumeStep = 0.1f;

    // 0 to 1, as the player's settings keep them.
    float MusicVolume = 1.0f;
    float EffectsVolume = 1.0f;
    // The game keeps the screen: the corner offers the only way out.
    bool Kiosk = false;
    // Where the photo button saves its pictures.
    std::string PicturesFolder;
    bool Headless = false;
    engine::Handle<ParentalGate> Gate;

    // --- seams filled by the game's setup -----------------------------------------------------
    // Keeps the volumes in the player's settings.
    std::function<void()> SaveSettings;
    // Whether the rooms a reset replaced are kept, and bringing them back (true when done).
    std::function<bool()> CanUndoReset;
    std::function<bool()> UndoReset;
    // Ends the game.
    std::function<void()> Quit;

    // Shows the corner (its buttons as they apply now); the volumes are heard at once.
    void Open();
    // Hides it and forgets the grown-ups' check.
    void Close();
    bool Showing() const;
    // Moves a volume by `steps` tenths, held to 0..1; heard at once and saved.
    void ChangeMusic(int steps);
    void ChangeEffects(int steps);
    // Sets the channels' gains to the volumes.
    void ApplyVolumes();
    void BringBackRooms();
    void OpenPictures();

private:
    void Build();
    void Refresh();
    void ChangeVolume(float& volume, int steps);
    bool built_ = false;
    engine::Handle<engine::UiText> musicText_;
    engine::Handle<engine::UiText> effectsText_;
    engine::Handle<engine::UiText> undoText_;
    engine::Handle<engine::Node> undoButton_;
    engine::Handle<engine::Node> quitButton_;
};

}  // namespace game
