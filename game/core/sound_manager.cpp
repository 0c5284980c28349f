#include "game/core/sound_manager.h"

namespace game {

engine::Handle<SoundManager> SoundManager::Instance;

}  // namespace game
