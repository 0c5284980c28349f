/*
 * Drags the node along x with the finger. OnTouch stores the finger's position, OnMove adds the
 * difference since then, and SetX keeps the result in range. Active gates touching and moving but
 * not Detouch, so the sound still ends if sliding is switched off during a hold.
 */
#include "game/props/toys/basket_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void BasketControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get()) {
        if (TouchControl* touch = object->GetMavuFunction<TouchControl>()) {
            touch->AddTouchV3(*this, [this](const glm::vec3& pos) { OnTouch(pos); });
            touch->AddPositionChange(*this, [this](const glm::vec3& pos) { OnMove(pos); });
            touch->AddDeTouch(*this, [this] { Detouch(); });
        }
    }
    // The start is the right end: x 4 with range 3 allows 1 to 4. A negative range would break
    // std::clamp, which needs x_Min <= x_Max.
    x_Max = GetNode().WorldPosition().x;
    x_Min = x_Max - range;
}

void BasketControl::OnTouch(const glm::vec3& pos) {
    if (!Active) return;
    PosLastFrame = pos;
    if (SFXindex != -1 && !SFXobject)
        SFXobject = PlayEffect(SFXindex, false, GetNode().WorldPosition());
}

void BasketControl::OnMove(const glm::vec3& pos) {
    if (!Active) return;
    SetX(GetNode().WorldPosition().x + pos.x - PosLastFrame.x);
    PosLastFrame = pos;
}

void BasketControl::Detouch() {
    if (engine::Node* sound = SFXobject.Get()) GetWorld().Destroy(sound);
    SFXobject.Reset();
}

void BasketControl::SetX(float x) {
    glm::vec3 at = GetNode().WorldPosition();
    // Both limits are 0 until Start has run, so an earlier call would put the basket at x 0.
    at.x = std::clamp(x, x_Min, x_Max);
    GetNode().SetWorldPosition(at);
}

namespace {
const bool registered = engine::RegisterComponent<BasketControl>("BasketControl", [](auto& type) {
    type.Field("range", &BasketControl::range).Field("SFXindex", &BasketControl::SFXindex);
});
}  // namespace

}  // namespace game
