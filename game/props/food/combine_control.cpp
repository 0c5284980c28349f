/*
 * When the food is let go, TryCombine searches a small circle around it for another food to join.
 * A partner must be unused, be listed in this food's CombineWith and have a dish in
 * GlobalParameter for the pair. The first that passes is used up together with this food, and the
 * dish takes their place.
 */
#include "game/props/food/combine_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void CombineControl::Start() {
    const game::MavuObject* object = MavuObject.Get();
    MyTouch = object ? object->GetMavuFunction<TouchControl>() : nullptr;
    if (TouchControl* touch = MyTouch.Get()) touch->AddDeTouch(*this, [this] { TryCombine(); });
}

void CombineControl::TryCombine() {
    GlobalParameter* parameters = GlobalParameter::Instance.Get();
    game::MavuObject* self = MavuObject.Get();
    if (Combined || !parameters || !self) return;
    engine::Physics2D& physics = GetWorld().Service<engine::Physics2D>();
    const glm::vec3 at = self->GetNode().WorldPosition();
    // The circle can find this food's own collider too, hence the test against this below.
    for (engine::Collider2D* collider :
         physics.OverlapCircleAll(glm::vec2(at), Reach, physics.Layers.GetMask({"Selection"}))) {
        // The collider may sit on a child node, so the control is looked for up the parents.
        const TouchControl* touch = collider->GetNode().GetComponentInParent<TouchControl>();
        game::MavuObject* owner = touch ? touch->MavuObject.Get() : nullptr;
        CombineControl* other = owner ? owner->GetMavuFunction<CombineControl>() : nullptr;
        // Another finger may have made a dish of that food already this frame.
        if (!other || other == this || other->Combined) continue;
        // Only the list of the food let go counts; the other's CombineWith is not asked.
        if (std::find(CombineWith.begin(), CombineWith.end(), other->MyType) == CombineWith.end())
            continue;
        const engine::TemplateRef* dish = parameters->GetCombinePrefab(MyType, other->MyType);
        // A pair without a dish does not end the search; the next collider is tried.
        if (!dish) continue;
        // Both are marked before they are destroyed, so neither can go into a second dish.
        Combined = true;
        other->Combined = true;
        parameters->CreateObject(*dish, at);
        PlayEffect(CombineSound, true, at);
        GetWorld().Destroy(&owner->GetNode());
        GetWorld().Destroy(&self->GetNode());
        return;
    }
}

namespace {
const bool registered = engine::RegisterComponent<CombineControl>("CombineControl", [](auto& type) {
    type.Field("MyType", &CombineControl::MyType)
        .Field("CombineWith", &CombineControl::CombineWith);
});
}  // namespace

}  // namespace game
