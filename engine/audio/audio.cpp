#include "engine/audio/audio.h"

#include "engine/audio/null_audio_backend.h"

namespace engine {

Audio::Audio(World& world)
    : world_(world), backend_(std::make_shared<NullAudioBackend>()), clips_(*backend_) {}

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    if (!backend) return;
    clips_.Reset(*backend);
    backend_ = std::move(backend);
}

void Audio::EndFrame() {
    backend_->Advance(world_.Time().DeltaTime);
}

}  // namespace engine
