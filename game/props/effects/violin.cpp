#include "game/props/effects/violin.h"

#include <glm/glm.hpp>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/props/effects/prop_state.h"

namespace game {

engine::Handle<VoilinInstance> VoilinInstance::Instance;

void VoilinInstance::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void ViolinSound::Update() {
    const VoilinInstance* violin = VoilinInstance::Instance.Get();
    const glm::vec3 at = GetNode().WorldPosition();
    const bool playing =
        violin && Held(GetNode()) &&
        glm::distance(glm::vec2(at), glm::vec2(violin->GetNode().WorldPosition())) <= Reach;
    loop_.Set(playing, Tune, at, GetWorld());
}

namespace {
const bool registered = [] {
    engine::RegisterComponent<VoilinInstance>("VoilinInstance", [](auto&) {});
    return engine::RegisterComponent<ViolinSound>("ViolinSound", [](auto&) {});
}();
}  // namespace

}  // namespace game
