/*
 * Shares one open device among its callers and hands out a fresh null backend when the device
 * cannot be opened.
 */
#include "engine/audio/open_audio_backend.h"

#include <string>

#include "engine/audio/mixer_audio_backend.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"

namespace engine {

std::shared_ptr<AudioBackend> OpenAudioBackend() {
    // Held weakly, so the device closes with its last user and a later call opens it again. The
    // null backend is not remembered, so the call after a failure tries the device once more.
    static std::weak_ptr<AudioBackend> device;
    if (auto open = device.lock()) return open;
    std::string error;
    std::shared_ptr<AudioBackend> mixer = MixerAudioBackend::Open(error);
    if (!mixer) {
        Log::Warning("audio: no sound device ({}); the game plays without sound", error);
        return std::make_shared<NullAudioBackend>();
    }
    device = mixer;
    return mixer;
}

}  // namespace engine
