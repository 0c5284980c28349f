#include "game/props/effects/repeat_sound_maker.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/interaction/sound_effects.h"

namespace game {

void RepeatSoundMaker::Start() {
    InvokeRepeating("Drip", 0, Every,
                    [this] { PlayEffect(Sound, true, GetNode().WorldPosition()); });
}

namespace {
const bool registered =
    engine::RegisterComponent<RepeatSoundMaker>("RepeatSoundMaker", [](auto&) {});
}  // namespace

}  // namespace game
