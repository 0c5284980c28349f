/*
 * Plays clips as SDL_mixer chunks, one voice to a channel. Open starts the device and builds the
 * backend, PrepareSamples decodes a file into a chunk owned by its clip, and Play puts that chunk
 * on a channel and returns an id made of a serial number and the channel. The later calls go
 * through ChannelOf, which turns an id back into its channel and rejects one whose channel has
 * since been given to another voice.
 */
#include "engine/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int ChannelBits = 6;  // enough for ChannelCount channels
static_assert(MixerAudioBackend::ChannelCount <= (1 << ChannelBits));

bool mixerOpen = false;

// Maps 0..1 to SDL_mixer's whole-number scale, whose top is 128: 0.5 becomes 64.
int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (mixerOpen) {
        error = "the sound device is open already";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes the init above, since no backend will exist whose destructor could do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(ChannelCount);
    Mix_ReserveChannels(1);  // channel 0 only ever plays music
    // Set only once the device is open, so a failed attempt can be repeated.
    mixerOpen = true;
    Log::Info("audio: sound device open ({}, {} channels)", SDL_GetCurrentAudioDriver(),
              ChannelCount);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Chunks still held by clips stay valid to free: SDL_mixer frees them without the device.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

bool MixerAudioBackend::PrepareSamples(AudioClip& clip, std::span<const uint8_t> wav,
                                       std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    // The deleter is stored with the pointer, so the last holder of the samples frees the chunk
    // although the clip only sees `void`.
    clip.Samples =
        std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return true;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, const VoiceRequest& request) {
    const bool music = request.Channel == AudioChannel::Music;
    // Comes before the clip is checked, so asking for a silent track still ends the current one.
    if (music) Mix_HaltChannel(MusicChannel);
    auto* chunk = static_cast<Mix_Chunk*>(clip.Samples.get());
    if (!clip.Playable || !chunk) return 0;
    const int channel = music ? MusicChannel : FreeEffectChannel();
    if (channel < 0) {
        Log::Debug("audio: every channel is busy; '{}' is not played", clip.Name);
        return 0;
    }
    // Volume first, so the first samples already play at it.
    Mix_Volume(channel, MixerVolume(request.Volume));
    if (Mix_PlayChannel(channel, chunk, request.Loop ? -1 : 0) < 0) {
        Log::Debug("audio: cannot play '{}': {}", clip.Name, Mix_GetError());
        return 0;
    }
    // The serial sits above the channel bits: serial 3 on channel 5 gives 3 * 64 + 5 = 197.
    // Serials start at 1, so even music on channel 0 never gets the id 0, which means no voice.
    const VoiceId voice = (nextSerial_++ << ChannelBits) | VoiceId(channel);
    channelVoices_[size_t(channel)] = voice;
    return voice;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoices_[size_t(channel)] = 0;
    }
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A voice that ran out still owns its table entry until the channel is reused, so the mixer is
    // asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        if (paused) {
            Mix_Pause(channel);
        } else {
            Mix_Resume(channel);
        }
    }
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const int channel = int(voice & ((1u << ChannelBits) - 1));
    // The whole id must match: once channel 5 holds 581 (serial 9), the old id 197 still decodes
    // to 5 but yields -1, so a late call can't touch the newer sound.
    return channel < ChannelCount && channelVoices_[size_t(channel)] == voice ? channel : -1;
}

int MixerAudioBackend::FreeEffectChannel() const {
    // Only this thread starts channels, so a channel found idle stays free until we use it.
    for (int channel = MusicChannel + 1; channel < ChannelCount; ++channel) {
        // A paused channel counts as playing, so a held effect keeps its place.
        if (!Mix_Playing(channel)) return channel;
    }
    return -1;
}

}  // namespace engine
