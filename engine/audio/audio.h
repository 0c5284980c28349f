#pragma once
// A world's sound: the backend it plays through and its clips by path. Reached as
// world.Service<Audio>(); until the app sets a backend (open_audio_backend.h) the world plays
// through a null backend of its own, which is what tests and headless runs use.
#include <filesystem>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip_cache.h"
#include "engine/core/world.h"

namespace engine {

class Audio final : public WorldService {
public:
    explicit Audio(World& world);

    AudioBackend& Backend() const { return *backend_; }
    // Plays through `backend` from now on. Set it before anything plays: clips loaded so far
    // are forgotten, and sounds playing stay with the old backend.
    void SetBackend(std::shared_ptr<AudioBackend> backend);
    // The clip of the WAV file at `path` (see AudioClipCache); never null.
    AudioClipRef LoadClip(const std::filesystem::path& path) { return clips_.Load(path); }

    // How loud a channel plays, 0 to 1 (1 to begin with): every source on it is heard at its
    // own volume times this. Sources playing now follow at once.
    float ChannelGain(AudioChannel channel) const;
    void SetChannelGain(AudioChannel channel, float gain);

    // Tells the backend how much game time the frame took.
    void EndFrame() override;

private:
    World& world_;
    std::shared_ptr<AudioBackend> backend_;
    AudioClipCache clips_;  // after the backend: its clips go first
    float effectsGain_ = 1.0f;
    float musicGain_ = 1.0f;
};

}  // namespace engine
