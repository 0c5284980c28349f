#pragma once
// The one place where sound is made: the background music of each scene with its fades, sound
// effects by number (each a short-lived node of its own), the music button (mute, and in the
// long scene a choice of two tracks) and the sound test panel.
//
// Effect numbers are shared by the whole game (16 is the pick-up and drop sound); -1 means no
// sound. Music track numbers are scene indices: 0 title, 1 long scene, 2 dwarf house, 3 witch
// house, 4 character selection (also the long scene's second track).
//
// On screen (sound_ui.h): the music button shows MusicButton.Image.Sprite, with the mute mark
// MusicButton.MuteMark over it while that is enabled, and calls OnClickMusicButton; the sound
// test panel shows the 50 buttons of BTNparent (image and label) and VolumeText, calls
// ChangeClip(i) from button i and OnVolumeChange from its volume slider.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/sound_ui.h"

namespace game {

class SoundManager : public engine::Component {
public:
    static engine::Handle<SoundManager> Instance;

    // What the manager reads of the loading service.
    struct LoadingState {
        bool Loading = false;   // a scene change is running
        int CurrentScene = -1;  // the scene shown; -1 when none
    };
    // Asks the loading service for its state; empty while there is no loading service. The
    // loading service sets it when it is created and empties it when it ends.
    static std::function<LoadingState()> LoadingService;

    static constexpr int LongScene = 1;
    static constexpr int LongSceneSecondTrack = 4;
    static constexpr int TestButtonCount = 50;
    // Test buttons up to this one audition music tracks; the later ones audition effects.
    static constexpr int LastTestTrack = 4;
    // Test button i past LastTestTrack auditions effect i + TestEffectOffset.
    static constexpr int TestEffectOffset = 31;

    // --- authored -------------------------------------------------------------------------
    // Plays the music; whether it loops is authored. Without one, the manager makes a looping
    // music source on its own node.
    engine::Handle<engine::AudioSource> BackGroundMusic;
    // Music tracks by number, and per track the volume its fade-in starts from.
    std::vector<engine::AudioClipRef> BGMs;
    std::vector<float> Volume_BGMs;
    // Effects by number, and per effect its volume; an effect past the end plays at 1.0.
    std::vector<engine::AudioClipRef> SFXs;
    std::vector<float> Volume_SFXs;
    // Makes one copy of the sound template: a root node carrying an AudioSource. Empty: a bare
    // node named "SFX" with a default source.
    std::function<engine::Node*(engine::World&)> SFXprefab;
    // The music button's two faces in the long scene: track 1 and track 4.
    std::string MusicIcon1 = "MusicIcon1";
    std::string MusicIcon2 = "MusicIcon2";
    // Shows MusicIcon1 to begin with, unmuted.
    SoundMusicButton MusicButton{SoundUiImage{MusicIcon1}};
    // The sound test panel's buttons, in the order of the children of its BTNparent node.
    std::vector<SoundTestButton> BTNparent = std::vector<SoundTestButton>(TestButtonCount);
    // Shows the name of the clip last auditioned.
    SoundUiText VolumeText;
    // Face of the chosen test button, and of all others.
    std::string Black = "Black";
    std::string White = "White";
    // Volume of the sound test panel (effects elsewhere do not follow it).
    float SFXoverrideVolume = 1.0f;

    // --- run time -------------------------------------------------------------------------
    // Name of the clip last auditioned, and the number of its test button.
    std::string clipName;
    int AllIndex = 0;

    // Sets Instance and silences the music.
    void Awake() override;
    // Starts the title music (track 0).
    void Start() override;
    void OnDestroy() override;

    // Plays effect `index` at `pos` on a new root node and returns it: with `autoDestroy` once,
    // the node ending itself after twice the clip's length; otherwise looping until the caller
    // destroys the node. Null for -1, for a number with no effect, or while a scene loads.
    engine::Node* PlaySFX(int index, bool autoDestroy, const glm::vec3& pos);
    // A one-shot effect for UI buttons, one unit above the manager.
    void UISfx(int index);
    // Switches the music to track `index`: fading in from the track's start volume, or, while
    // muted, playing silently at once.
    void PlayBGM(int index);
    // Fades the music out and stops it.
    void StopBGM();
    // Holds the music where it is, or lets it go on from there (the music wheel).
    void SetMusicPaused(bool paused);
    // The music plays and is not paused (muted music still plays).
    bool MusicPlaying() const;
    // The music button: in the long scene it cycles track 1, track 4 and mute; elsewhere it
    // toggles mute.
    void OnClickMusicButton();
    // The test panel's slider: sets SFXoverrideVolume and the music source's volume.
    void OnVolumeChange(float value);
    // Test button `index` (0 to 49): auditions track `index` (0 to 4) or effect `index` + 31 on
    // the music source at SFXoverrideVolume, and marks that button chosen.
    void ChangeClip(int index);
    // Rewrites VolumeText (the clip name) and the chosen button's label (the panel volume).
    void RefreshText();
    // True while the mute mark shows.
    bool Muted() const { return MusicButton.MuteMark.Enabled; }

    // Fade-in: plays `source` and raises its volume by the frame time each frame until it
    // reaches 0.95 or the music is muted, then makes sure it plays.
    engine::Sequence EnableAudio(engine::Handle<engine::AudioSource> source);
    // Fade-out: lowers the volume by the frame time each frame until it is 0.05 or less, then
    // stops `source`.
    engine::Sequence DisableAudio(engine::Handle<engine::AudioSource> source);

private:
    // Music track `index`, or null (reported) when the table has none.
    engine::AudioClipRef Track(int index) const;
    // Puts `clip` on the music source and plays it at once, at the volume it has.
    void SwitchMusic(const engine::AudioClipRef& clip);
};

}  // namespace game
