/*
 * Turns a WAV path into a shared clip: the file is read whole, measured with SDL, then handed to
 * the backend for its samples, and the result is kept under its path. A failure on the way ends in
 * a log warning and a silent clip. Reset swaps the backend and empties the map, so later loads are
 * prepared afresh.
 */
#include "engine/audio/audio_clip_cache.h"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// The length in seconds of a WAV file's sound; false with `error` set when SDL cannot read it.
bool MeasureWav(const std::vector<uint8_t>& bytes, float& seconds, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &spec, &samples,
                        &length)) {
        error = SDL_GetError();
        return false;
    }
    SDL_FreeWAV(samples);
    // A frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz last 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) {
        error = "no sample rate or sample size";
        return false;
    }
    seconds = float(double(length) / frameBytes / spec.freq);
    return true;
}

}  // namespace

AudioClipRef AudioClipCache::Load(const std::filesystem::path& path) {
    // Spellings such as "sfx/./16.wav" and "sfx/16.wav" share one clip.
    const std::string key = path.lexically_normal().string();
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;

    auto clip = std::make_shared<AudioClip>();
    clip->Path = key;
    clip->Name = path.stem().string();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning("audio: sound file '{}' is missing; it plays as silence", key);
    } else {
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()};
        std::string error;
        float seconds = 0;
        if (!MeasureWav(bytes, seconds, error) || !backend_->PrepareSamples(*clip, bytes, error)) {
            Log::Warning("audio: sound file '{}' cannot be played ({}); it plays as silence", key,
                         error);
        } else {
            clip->Length = seconds;
            clip->Playable = true;
        }
    }
    // Silent clips are kept too, so a bad file isn't read again until Reset.
    clips_.emplace(key, clip);
    return clip;
}

void AudioClipCache::Reset(AudioBackend& backend) {
    backend_ = &backend;
    clips_.clear();
}

}  // namespace engine
