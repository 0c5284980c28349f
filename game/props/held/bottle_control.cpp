/*
 * Supplies the bottle's side of pouring: the cup found under the pouring point is kept in a
 * handle, and full tilt pours into it through the CupPouring service.
 */
#include "game/props/held/bottle_control.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/characters/eat_control.h"
#include "game/props/held/cup_pouring.h"

namespace game {

bool BottleControl::FindCup(glm::vec2 point) {
    CupCollider = GetWorld().Service<CupPouring>().CupAt(point, SearchRadius);
    return bool(CupCollider);
}

void BottleControl::ForgetCup() {
    CupCollider = nullptr;
}

void BottleControl::MarkPending(EatControl& mouth) {
    mouth.PendingBottle = this;
}

// The cup can disappear between being found and full tilt; the handle then yields null and nothing
// is poured.
void BottleControl::OnFullTilt() {
    if (engine::Collider2D* cup = CupCollider.Get())
        GetWorld().Service<CupPouring>().Pour(*cup, LiquidColor);
}

namespace {
const bool registered = engine::RegisterComponent<BottleControl>("BottleControl", [](auto& type) {
    type.Field("PositionOverride", &BottleControl::PositionOverride)
        .Field("PouringSprite", &BottleControl::PouringSprite)
        .Field("LiquidColor", &BottleControl::LiquidColor);
});
}  // namespace

}  // namespace game
