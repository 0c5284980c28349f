/*
 * Turns a click into a change of mode shared by three parts: the basket's permission to slide, the
 * lever's angle and the rope's movement. Switch does all three and plays the sound. SetMode does
 * only the first two, so it can show a mode without setting the rope going.
 */
#include "game/props/toys/move_switch_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"
#include "game/props/toys/basket_control.h"
#include "game/props/toys/vertcial_drag_control.h"

namespace game {

void MoveSwitchControl::Start() {
    if (TouchControl* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { Switch(); });
}

void MoveSwitchControl::Switch() {
    // SetMode comes first because it changes Horizontal, and the rope is then moved by the new
    // value: from sliding, the rope gets false.
    SetMode(!Horizontal);
    if (VertcialDragControl* rope = VerticalC.Get()) rope->Move(Horizontal);
    PlayEffect(SFXindex, true, GetNode().WorldPosition());
}

void MoveSwitchControl::SetMode(bool horizontal) {
    Horizontal = horizontal;
    // Basket, rope and lever are each optional; a missing one is skipped and the others still
    // follow the mode.
    if (BasketControl* basket = HorizontalC.Get()) basket->Active = Horizontal;
    if (engine::Node* lever = SwitchSprite.Get())
        lever->SetLocalEulerZ(Horizontal ? 0 : LoweringAngle);
}

namespace {
const bool registered =
    engine::RegisterComponent<MoveSwitchControl>("MoveSwitchControl", [](auto& type) {
        type.Field("HorizontalC", &MoveSwitchControl::HorizontalC)
            .Field("VerticalC", &MoveSwitchControl::VerticalC)
            .Field("SwitchSprite", &MoveSwitchControl::SwitchSprite)
            .Field("SFXindex", &MoveSwitchControl::SFXindex);
    });
}  // namespace

}  // namespace game
