/*
 * Answers a tap on the owning object by creating a randomly drawn template near this node. Start
 * hooks OnClick to the object's TouchControl, and without one nothing is ever made here. Made
 * counts successes and is not lowered here, so MaxCount limits the total, not how many are present
 * at once.
 */
#include "game/props/effects/generation_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void GenerationControl::Start() {
    const game::MavuObject* object = MavuObject.Get();
    if (TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr)
        touch->AddClick(*this, [this] { OnClick(); });
}

void GenerationControl::OnClick() {
    GlobalParameter* parameters = GlobalParameter::Instance.Get();
    if (Made >= MaxCount || CandyPrefabs.empty() || !parameters) return;
    engine::Random& random = GetWorld().Random();
    // The upper bound is exclusive: with three templates the draw gives 0, 1 or 2.
    const engine::TemplateRef& prefab =
        CandyPrefabs[size_t(random.Range(0, int(CandyPrefabs.size())))];
    const glm::vec3 at =
        GetNode().WorldPosition() + glm::vec3(random.Range(-Xrange, Xrange), Yoffset, 0);
    // A failed creation leaves before the count, so it uses up none of the limit and makes no
    // sound.
    if (!parameters->CreateObject(prefab, at)) return;
    ++Made;
    PlayEffect(Sound, true, GetNode().WorldPosition());
}

namespace {
const bool registered =
    engine::RegisterComponent<GenerationControl>("GenerationControl", [](auto& type) {
        type.Field("CandyPrefabs", &GenerationControl::CandyPrefabs)
            .Field("MaxCount", &GenerationControl::MaxCount)
            .Field("Yoffset", &GenerationControl::Yoffset)
            .Field("Xrange", &GenerationControl::Xrange);
    });
}  // namespace

}  // namespace game
