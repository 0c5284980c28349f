/*
 * Handles a prop's single transformation. The first tap plays the sound and puff, creates
 * GenerateCount objects scattered around the prop, and schedules the prop's own removal shortly
 * after.
 */
#include "game/props/effects/replace_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"
#include "game/props/effects/prop_state.h"

namespace game {

void ReplaceControl::Start() {
    if (TouchControl* touch = ObjectTouch(GetNode())) touch->AddClick(*this, [this] { OnClick(); });
}

void ReplaceControl::OnClick() {
    GlobalParameter* parameters = GlobalParameter::Instance.Get();
    if (Replaced || !parameters) return;
    // The prop stays for GoneDelay after the tap; without this flag a second tap in that time
    // would make another set.
    Replaced = true;
    const glm::vec3 at = GetNode().WorldPosition();
    PlayEffect(Sound, true, at);
    parameters->SpawnEffect(GlobalParameter::PuffEffect, at, PuffLifetime);
    engine::Random& random = GetWorld().Random();
    for (int i = 0; i < GenerateCount; ++i) {
        // A pool of two with a count of three gives entries 0, 1 and 0. The empty case must be
        // split off, since the remainder by zero is undefined.
        const engine::TemplateRef& made =
            ObjectsPool.empty() ? ReplaceObject : ObjectsPool[size_t(i) % ObjectsPool.size()];
        parameters->CreateObject(made, at + glm::vec3(random.Range(-Scatter, Scatter),
                                                      random.Range(-Scatter, Scatter), 0));
    }
    // The whole owning object goes when there is one, as this component may sit on a part of it.
    engine::Node* gone = MavuObject ? &MavuObject->GetNode() : &GetNode();
    engine::Handle<engine::Node> handle(gone);
    Invoke("Gone", GoneDelay, [this, handle] {
        if (engine::Node* node = handle.Get()) GetWorld().Destroy(node);
    });
}

namespace {
const bool registered = engine::RegisterComponent<ReplaceControl>("ReplaceControl", [](auto& type) {
    type.Field("ReplaceObject", &ReplaceControl::ReplaceObject)
        .Field("ObjectsPool", &ReplaceControl::ObjectsPool)
        .Field("GenerateCount", &ReplaceControl::GenerateCount);
});
}  // namespace

}  // namespace game
