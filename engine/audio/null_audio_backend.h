#pragma once
// The backend for runs without a sound device (headless runs, tests, machines with no audio):
// nothing is heard, but every request is kept in a log, and voices play and end by game time
// as a device would, so code that asks whether a sound still plays sees the same answers.
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    // One request, or the natural end of a one-shot voice.
    struct Event {
        enum class Kind { Play, Volume, Stop, End, Pause, Resume } Type;
        VoiceId Voice = 0;  // 0 for a silent clip's play
        std::string Clip;   // the clip's name
        float Volume = 0.0f;
        bool Loop = false;
        AudioChannel Channel = AudioChannel::Effects;
        bool Silent = false;  // the clip could not be loaded: nothing would be heard
    };
    // A voice that plays now.
    struct Voice {
        VoiceId Id = 0;
        std::string Clip;
        float Volume = 0.0f;
        bool Loop = false;
        AudioChannel Channel = AudioChannel::Effects;
        float Remaining = 0.0f;  // seconds left of a one-shot voice
        bool Fresh = true;       // started this frame: it ages from the next one
        bool Paused = false;     // held where it is: it does not age
    };

    std::string_view Name() const override { return "null"; }
    bool PrepareSamples(AudioClip& clip, std::span<const uint8_t> wav,
                        std::string& error) override {
        return true;
    }
    VoiceId Play(const AudioClip& clip, const VoiceRequest& request) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override { return Find(voice) != nullptr; }
    void SetPaused(VoiceId voice, bool paused) override;
    void Advance(float seconds) override;

    // Every request since the start (or the last ClearEvents), in order.
    const std::vector<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // The voices playing now, in the order they started.
    const std::vector<Voice>& Playing() const { return voices_; }
    // The playing voice with this id, or null.
    const Voice* Find(VoiceId voice) const;

private:
    void End(size_t index, Event::Kind why);

    std::vector<Event> events_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
