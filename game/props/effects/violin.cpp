/*
 * A violin publishes itself in a static handle, and each bow measures its distance to that one
 * violin every frame to decide whether its loop plays.
 */
#include "game/props/effects/violin.h"

#include <glm/glm.hpp>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/props/effects/prop_state.h"

namespace game {

engine::Handle<VoilinInstance> VoilinInstance::Instance;

void VoilinInstance::OnDestroy() {
    // Clears only its own mark: if another violin woke later, Instance names that one and must
    // stay.
    if (Instance.Get() == this) Instance.Reset();
}

bool ViolinSound::Wanted() {
    const VoilinInstance* violin = VoilinInstance::Instance.Get();
    // Depth is dropped, and a distance of exactly Reach still plays.
    return violin && Held(GetNode()) &&
           glm::distance(glm::vec2(GetNode().WorldPosition()),
                         glm::vec2(violin->GetNode().WorldPosition())) <= Reach;
}

namespace {
const bool registered = [] {
    engine::RegisterComponent<VoilinInstance>("VoilinInstance", [](auto&) {});
    return engine::RegisterComponent<ViolinSound>("ViolinSound", [](auto&) {});
}();
}  // namespace

}  // namespace game
