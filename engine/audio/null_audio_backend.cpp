#include "engine/audio/null_audio_backend.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioBackend::Play(const AudioClip& clip, const VoiceRequest& request) {
    // The music channel holds one voice: a new track, even a silent one, replaces the old.
    if (request.Channel == AudioChannel::Music) {
        auto it = std::find_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) { return v.Channel == AudioChannel::Music; });
        if (it != voices_.end()) End(size_t(it - voices_.begin()), Event::Kind::Stop);
    }
    // A clip that is not playable gets id 0 and no record, yet its play is still logged and marked
    // silent.
    const VoiceId id = clip.Playable ? nextId_++ : 0;
    events_.push_back({Event::Kind::Play, id, clip.Name, request.Volume, request.Loop,
                       request.Channel, !clip.Playable});
    if (id != 0) {
        voices_.push_back(
            {id, clip.Name, request.Volume, request.Loop, request.Channel, clip.Length, true});
    }
    return id;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.Id == voice; });
    if (it == voices_.end()) return;
    it->Volume = volume;
    events_.push_back({Event::Kind::Volume, voice, it->Clip, volume, it->Loop, it->Channel});
}

void NullAudioBackend::Stop(VoiceId voice) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.Id == voice; });
    if (it != voices_.end()) End(size_t(it - voices_.begin()), Event::Kind::Stop);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.Id == voice; });
    if (it == voices_.end() || it->Paused == paused) return;
    it->Paused = paused;
    events_.push_back({paused ? Event::Kind::Pause : Event::Kind::Resume, voice, it->Clip,
                       it->Volume, it->Loop, it->Channel});
}

void NullAudioBackend::Advance(float seconds) {
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        if (v.Paused) {
            ++i;
            continue;
        }
        if (v.Fresh) {
            v.Fresh = false;
        } else if (!v.Loop) {
            v.Remaining -= seconds;
        }
        if (!v.Loop && v.Remaining <= 1e-6f) {
            End(i, Event::Kind::End);
        } else {
            ++i;
        }
    }
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.Id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

void NullAudioBackend::End(size_t index, Event::Kind why) {
    const Voice& v = voices_[index];
    // Logged before the erase, because `v` refers into the list.
    events_.push_back({why, v.Id, v.Clip, v.Volume, v.Loop, v.Channel});
    voices_.erase(voices_.begin() + std::ptrdiff_t(index));
}

}  // namespace engine
