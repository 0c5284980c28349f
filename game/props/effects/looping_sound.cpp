/*
 * Holds one looping effect's node by handle, so repeated calls to Set move that node and do not
 * start a second sound.
 */
#include "game/props/effects/looping_sound.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/interaction/sound_effects.h"

namespace game {

void LoopingSound::Set(bool on, int index, const glm::vec3& at, engine::World& world) {
    if (!on) return Stop(world);
    if (engine::Node* loop = loop_.Get()) {
        // The index is not looked at here; changing the effect needs a Stop first.
        loop->SetWorldPosition(at);
        return;
    }
    loop_ = PlayEffect(index, false, at);
}

void LoopingSound::Stop(engine::World& world) {
    if (engine::Node* loop = loop_.Get()) world.Destroy(loop);
    loop_.Reset();
}

}  // namespace game
