/*
 * Plays a clip by holding the id of one backend voice, to which volume, mute and pause changes are
 * passed on while the id is nonzero.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace engine {

AudioBackend& AudioSource::Backend() const {
    return GetWorld().Service<Audio>().Backend();
}

float AudioSource::HeardVolume() const {
    return muted_ ? 0.0f : volume_ * GetWorld().Service<Audio>().ChannelGain(Channel);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) Backend().SetVolume(voice_, HeardVolume());
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    if (voice_) Backend().SetVolume(voice_, HeardVolume());
}

void AudioSource::Play() {
    // Runs before the checks, so a call without a clip still ends the old sound and clears the
    // pause.
    Stop();
    if (!Clip || !IsActiveAndEnabled()) return;
    voice_ = Backend().Play(*Clip, {HeardVolume(), Loop, Channel});
}

void AudioSource::Stop() {
    if (voice_) Backend().Stop(voice_);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::SetPaused(bool paused) {
    if (!voice_) return;
    paused_ = paused;
    Backend().SetPaused(voice_, paused);
}

bool AudioSource::IsPlaying() const {
    // A one-shot that ended by itself leaves its id here, so the backend has to be asked.
    return voice_ && Backend().IsPlaying(voice_);
}

}  // namespace engine
