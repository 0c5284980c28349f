#include "game/core/sound_tables.h"

#include <string>

namespace game {

void LoadSoundTables(SoundManager& manager, engine::Audio& audio,
                     const std::filesystem::path& soundsDir) {
    manager.BGMs.clear();
    for (int i = 0; i < MusicTrackCount; ++i) {
        manager.BGMs.push_back(audio.LoadClip(soundsDir / "music" / (std::to_string(i) + ".wav")));
    }
    manager.SFXs.clear();
    for (int i = 0; i < SoundEffectCount; ++i) {
        manager.SFXs.push_back(audio.LoadClip(soundsDir / "sfx" / (std::to_string(i) + ".wav")));
    }
    // Our sounds are made at one loudness: music a little under the effects, unless authored.
    manager.Volume_BGMs.resize(manager.BGMs.size(), 0.7f);
    manager.Volume_SFXs.resize(manager.SFXs.size(), 1.0f);
}

}  // namespace game
