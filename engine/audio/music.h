#pragma once
// The music player: an audio source on the music channel (one track at a time in a world) that
// loops, with fades measured in game time.
#include "engine/audio/audio_source.h"
#include "engine/core/sequence.h"

namespace engine {

class Music : public AudioSource {
public:
    Music();

    // Plays `clip` from silence and raises it to `volume` over `seconds` (at once for 0),
    // ending the track that played before.
    void FadeIn(AudioClipRef clip, float seconds, float volume = 1.0f);
    // Lowers the track to silence over `seconds` (at once for 0), then stops it.
    void FadeOut(float seconds);
    bool IsFading() const { return IsSequenceRunning("Fade"); }

private:
    Sequence Fade(float to, float seconds, bool stopAtEnd);
};

}  // namespace engine
