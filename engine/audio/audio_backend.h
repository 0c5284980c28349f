#pragma once
// What plays sound: a device behind SDL_mixer, or the null backend that only records requests.
// Sources ask for voices (one clip playing once or looping) and change or stop them by id.
//
// Effects share a pool of channels; the music channel holds one voice at a time, and playing
// on it replaces whatever it held, so a world never has two music tracks at once.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// One playing clip; 0 is no voice.
using VoiceId = uint64_t;

enum class AudioChannel { Effects, Music };

struct VoiceRequest {
    float Volume = 1.0f;  // 0 to 1
    bool Loop = false;
    AudioChannel Channel = AudioChannel::Effects;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A short name for the log ("mixer", "null").
    virtual std::string_view Name() const = 0;
    // Prepares `clip` from its WAV file's bytes (sets clip.Samples); false with `error` set when
    // this backend cannot use the file.
    virtual bool PrepareSamples(AudioClip& clip, std::span<const uint8_t> wav,
                                std::string& error) = 0;
    // Starts `clip`; returns 0 when nothing plays (a silent clip, no free channel).
    virtual VoiceId Play(const AudioClip& clip, const VoiceRequest& request) = 0;
    // Changes the volume (0 to 1) of a playing voice; ignored for voices that ended.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Stops a voice; ignored for voices that ended.
    virtual void Stop(VoiceId voice) = 0;
    // True while the voice plays (a one-shot voice ends with its clip); a paused voice still
    // plays.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Holds a voice where it is, or lets it go on from there; ignored for voices that ended.
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Game time went on by `seconds` (once per frame). A device keeps its own time; the null
    // backend ends one-shot voices by it.
    virtual void Advance(float seconds) {}
};

}  // namespace engine
