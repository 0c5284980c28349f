#pragma once
// Clips loaded by path, each file read once. A file that is missing or is not a WAV the backend
// can play is reported once, with its path and what is wrong, and gives a silent clip.
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace engine {

class AudioClipCache {
public:
    explicit AudioClipCache(AudioBackend& backend) : backend_(&backend) {}

    // The clip of the WAV file at `path`, loaded on first use; never null.
    AudioClipRef Load(const std::filesystem::path& path);
    // Forgets every clip (clips handed out stay valid) and prepares new ones for `backend`.
    void Reset(AudioBackend& backend);
    size_t Size() const { return clips_.size(); }

private:
    AudioBackend* backend_;
    std::unordered_map<std::string, AudioClipRef> clips_;
};

}  // namespace engine
