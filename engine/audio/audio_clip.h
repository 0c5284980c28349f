#pragma once
// A sound loaded from a WAV file: its name, its length, and the samples in the form the active
// backend plays. A file that is missing or broken gives a silent clip, so callers never check.
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    // The file it was loaded from, as given.
    std::string Path;
    // The file name without folder and extension: the clip of "sfx/16.wav" is "16".
    std::string Name;
    // Seconds; 0 for a silent clip.
    float Length = 0.0f;
    // False when the file could not be read: the clip plays as silence.
    bool Playable = false;
    // What the backend made of the file (a mixer chunk); null for the null backend.
    std::shared_ptr<void> Samples;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
