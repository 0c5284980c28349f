#pragma once
// Sound through SDL_mixer. Effects are chunks on a pool of channels; music is a chunk on a
// channel kept for it alone (channel 0, reserved from the pool).
//
// Why a chunk and not Mix_Music for the music: the game fades its music by setting the volume
// once per frame from game time, so the fade is the same with a device, with the null backend
// and in headless runs; a channel's volume takes such changes at once, and a looping chunk
// loops without a gap. The sound test also auditions effects on the music source, which a chunk
// channel takes as they are. The cost is memory: a track is held decoded, about 10 MB per
// minute in the device's format.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int ChannelCount = 32;
    static constexpr int MusicChannel = 0;

    // Opens the sound device (SDL audio and SDL_mixer); null with `error` set when there is
    // none. SDL_mixer is open once per process: while a backend lives, Open fails.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    std::string_view Name() const override { return "mixer"; }
    bool PrepareSamples(AudioClip& clip, std::span<const uint8_t> wav, std::string& error) override;
    VoiceId Play(const AudioClip& clip, const VoiceRequest& request) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(VoiceId voice, bool paused) override;

private:
    MixerAudioBackend() = default;
    // The channel of a voice that is still the one on it, else -1.
    int ChannelOf(VoiceId voice) const;
    int FreeEffectChannel() const;

    // The voice each channel was last given; a voice id names its channel in its low bits.
    std::vector<VoiceId> channelVoices_ = std::vector<VoiceId>(ChannelCount, 0);
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
