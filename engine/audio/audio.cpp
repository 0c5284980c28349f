/*
 * Holds a world's sound backend, the clips prepared for it and two channel gains, which sources
 * read back when working out their volume.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/node.h"

namespace engine {

Audio::Audio(World& world)
    : world_(world), backend_(std::make_shared<NullAudioBackend>()), clips_(*backend_) {}

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    if (!backend) return;
    // Must come before the move, which empties `backend`.
    clips_.Reset(*backend);
    backend_ = std::move(backend);
}

float Audio::ChannelGain(AudioChannel channel) const {
    return channel == AudioChannel::Music ? musicGain_ : effectsGain_;
}

void Audio::SetChannelGain(AudioChannel channel, float gain) {
    (channel == AudioChannel::Music ? musicGain_ : effectsGain_) = std::clamp(gain, 0.0f, 1.0f);
    std::vector<AudioSource*> sources;
    for (const auto& root : world_.Roots()) root->GetComponentsInChildren(sources);
    for (AudioSource* source : sources) {
        // Setting the unchanged volume again makes the source apply the new gain: volume 0.5 at
        // gain 0.4 is heard at 0.2.
        if (source->Channel == channel) source->SetVolume(source->Volume());
    }
}

void Audio::EndFrame() {
    backend_->Advance(world_.Time().DeltaTime);
}

}  // namespace engine
