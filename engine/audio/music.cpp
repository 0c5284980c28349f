/*
 * Drives the volume of the looping track from a coroutine kept under the name "Fade". Both entry
 * points stop that sequence before starting another, so two fades do not pull on the volume at
 * once.
 */
#include "engine/audio/music.h"

#include <glm/common.hpp>

#include "engine/core/world.h"

namespace engine {

Music::Music() {
    Channel = AudioChannel::Music;
    Loop = true;
}

void Music::FadeIn(AudioClipRef clip, float seconds, float volume) {
    StopSequence("Fade");
    Clip = std::move(clip);
    SetVolume(0.0f);
    Play();
    StartSequence("Fade", Fade(volume, seconds, false));
}

void Music::FadeOut(float seconds) {
    StopSequence("Fade");
    StartSequence("Fade", Fade(0.0f, seconds, true));
}

Sequence Music::Fade(float to, float seconds, bool stopAtEnd) {
    const float from = Volume();
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += GetWorld().Time().DeltaTime;
        // The clamp keeps a long last frame from overshooting. From 0.8 to 0 over 2 seconds, 0.5
        // seconds in gives 0.6.
        SetVolume(glm::mix(from, to, glm::min(elapsed / seconds, 1.0f)));
    }
    SetVolume(to);
    if (stopAtEnd) Stop();
}

}  // namespace engine
