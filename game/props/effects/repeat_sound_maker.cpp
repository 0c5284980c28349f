/*
 * A repeating timer begun at Start plays the effect on those ticks at which Heard finds the camera
 * near enough.
 */
#include "game/props/effects/repeat_sound_maker.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "game/interaction/sound_effects.h"

namespace game {

void RepeatSoundMaker::Start() {
    InvokeRepeating("Drip", 0, Every, [this] {
        // Distance is tested per tick, so the timer keeps its beat while out of range.
        if (Heard()) PlayEffect(Sound, true, GetNode().WorldPosition());
    });
}

bool RepeatSoundMaker::Heard() const {
    const engine::Camera* camera = GetWorld().Service<engine::RenderWorld>().MainCamera();
    if (!camera) return true;
    // Only x counts: 12 units to the side is heard, 12.5 is not, whatever the height.
    const float away = std::abs(GetNode().WorldPosition().x - camera->GetNode().WorldPosition().x);
    return away <= HearingDistance;
}

namespace {
const bool registered =
    engine::RegisterComponent<RepeatSoundMaker>("RepeatSoundMaker", [](auto&) {});
}  // namespace

}  // namespace game
