#pragma once
// Choosing the backend when the app starts:
//
//   auto backend = options.Headless ? std::make_shared<NullAudioBackend>() : OpenAudioBackend();
//   world.Service<Audio>().SetBackend(backend);
//
// The backend is app-wide (one sound device per process); each world reaches it through its
// Audio service.
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

// The sound device through SDL_mixer, or, when there is none, the null backend after one
// warning line. While an opened device lives, every call returns that same one.
std::shared_ptr<AudioBackend> OpenAudioBackend();

}  // namespace engine
