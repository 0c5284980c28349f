#pragma once
// The game's sounds as shipped: music tracks in <sounds>/music/<n>.wav and effects in
// <sounds>/sfx/<n>.wav, numbered as the sound manager plays them.
#include <filesystem>

#include "engine/audio/audio.h"
#include "game/core/sound_manager.h"

namespace game {

inline constexpr int MusicTrackCount = 5;    // tracks 0 to 4, one per scene
inline constexpr int SoundEffectCount = 87;  // effects 0 to 86

// Fills the manager's BGMs and SFXs from `soundsDir`; a missing or broken file is reported once
// and plays as silence.
void LoadSoundTables(SoundManager& manager, engine::Audio& audio,
                     const std::filesystem::path& soundsDir);

}  // namespace game
