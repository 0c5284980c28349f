#pragma once
// The one place where sound is made. (The audio engine fills this in; until then no sound.)
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace game {

class SoundManager : public engine::Component {
public:
    static engine::Handle<SoundManager> Instance;

    // Plays effect `index` at `pos`; returns the sound's node (destroy it to stop a loop), or
    // null for -1 or while the loading screen loads. With `autoDestroy` false the sound loops.
    engine::Node* PlaySFX(int index, bool autoDestroy, const glm::vec3& pos) { return nullptr; }
};

}  // namespace game
