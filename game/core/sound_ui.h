#pragma once
// What the sound manager shows on screen, held as plain state until the UI layer exists. The UI
// shows each image with the sprite named in it while it is enabled, and each text as written;
// a press on the music button calls SoundManager::OnClickMusicButton, test button i calls
// ChangeClip(i), and the test panel's volume slider calls OnVolumeChange.
#include <string>

namespace game {

struct SoundUiImage {
    std::string Sprite;  // a sprite name of the authored UI pictures
    bool Enabled = true;
};

struct SoundUiText {
    std::string Text;
};

// The music button: its image, and on its first child the mute mark (shown means muted).
struct SoundMusicButton {
    SoundUiImage Image;
    SoundUiImage MuteMark{"", false};
};

// One button of the sound test panel: its image, and on its first child its label.
struct SoundTestButton {
    SoundUiImage Image;
    SoundUiText Label;
};

}  // namespace game
