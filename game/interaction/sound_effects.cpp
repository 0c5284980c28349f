/*
 * Guards each sound request, so callers can pass -1 or play without a sound manager and simply get
 * null.
 */
#include "game/interaction/sound_effects.h"

#include "game/core/sound_manager.h"

namespace game {

engine::Node* PlayEffect(int index, bool autoDestroy, const glm::vec3& pos) {
    if (index == -1) return nullptr;
    SoundManager* sound = SoundManager::Instance.Get();
    return sound ? sound->PlaySFX(index, autoDestroy, pos) : nullptr;
}

}  // namespace game
