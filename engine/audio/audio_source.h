#pragma once
// A component that plays one clip, once or looping, at a volume. The sound stops when the
// source is disabled, its node is hidden, or either is destroyed.
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    // Read when Play is called.
    AudioClipRef Clip;
    bool Loop = false;
    AudioChannel Channel = AudioChannel::Effects;

    // 0 to 1; heard times the channel's gain (Audio::ChannelGain).
    float Volume() const { return volume_; }
    // Sets the volume, clamped to 0..1; a playing sound follows at once.
    void SetVolume(float volume);
    bool Muted() const { return muted_; }
    // A muted source plays on at volume 0 and keeps its own volume for when it is unmuted.
    void SetMuted(bool muted);

    // Starts Clip from its beginning, ending what this source played before. Nothing plays
    // without a clip or while the source is disabled or hidden.
    void Play();
    // Ends the sound, if any.
    void Stop();
    // True while the sound plays; a one-shot sound ends with its clip. A paused sound plays.
    bool IsPlaying() const;
    // Holds the sound where it is, or lets it go on from there; Play and Stop end a pause.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    void OnDisable() override { Stop(); }

private:
    AudioBackend& Backend() const;
    float HeardVolume() const;

    float volume_ = 1.0f;
    bool muted_ = false;
    bool paused_ = false;
    VoiceId voice_ = 0;
};

}  // namespace engine
