#pragma once
// Effects played by the placement modules, through the room's sound manager when there is one.
#include <glm/glm.hpp>

#include "engine/core/node.h"

namespace game {

// The sound effect number every selectable object plays when picked up and when put down.
inline constexpr int PickUpSound = 16;

// Plays effect `index` at `pos` (see SoundManager::PlaySFX); null when there is no sound manager,
// for index -1, or while the loading screen loads. With `autoDestroy` false the caller owns the
// looping sound and destroys it to stop it.
engine::Node* PlayEffect(int index, bool autoDestroy, const glm::vec3& pos);

}  // namespace game
