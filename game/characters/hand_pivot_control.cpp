/*
 * Mirrors a prop to suit the hand holding it and moves it until its bottom node meets the hand.
 * Start looks up the prop's finder and mover; Update then compares the finder's attachment with
 * InHand and calls SetInHand or SetOut on a change. SetInHand arms myTimer, and while that is
 * positive Update gives the mover a fresh target each frame, so the prop follows a moving hand.
 */
#include "game/characters/hand_pivot_control.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"

namespace game {

namespace {

// Null when the prop is unattached and also when it sits on a base that is not a hand.
const BaseControl* HandOf(const FindControl* find) {
    const BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
    return base && base->MyBaseAttributes.IsHand() ? base : nullptr;
}

}  // namespace

void HandPivotControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get()) {
        Find = object->GetMavuFunction<FindControl>();
        Move = object->GetMavuFunction<MoveControl>();
    }
}

void HandPivotControl::OnEnable() {
    if (InHand) {
        SetInHand();
    } else {
        SetOut();
    }
}

void HandPivotControl::SetInHand() {
    InHand = true;
    engine::Node& node = GetNode();
    glm::vec3 scale = node.LocalScale();
    if (const BaseControl* hand = HandOf(Find.Get())) {
        // Taking the absolute value first makes the result independent of the current sign, so
        // repeated calls do not flip the prop back.
        if (hand->MyBaseAttributes.IsRightHand) scale.x = std::abs(scale.x);
        if (hand->MyBaseAttributes.IsLeftHand) scale.x = -std::abs(scale.x);
    }
    node.SetLocalScale(scale);
    myTimer = PullSeconds;
}

void HandPivotControl::SetOut() {
    InHand = false;
    if (const game::MavuObject* object = MavuObject.Get()) {
        if (auto* sprite = object->GetNode().GetComponent<engine::SpriteRenderer>())
            sprite->FlipX = false;
    }
    glm::vec3 scale = GetNode().LocalScale();
    scale.x = std::abs(scale.x);
    GetNode().SetLocalScale(scale);
}

void HandPivotControl::Update() {
    FindControl* find = Find.Get();
    if (InHand && (!find || !find->CurrentAttachment)) {
        SetOut();
    } else if (!InHand && HandOf(find)) {
        SetInHand();
    }
    if (!InHand || myTimer <= 0 || !find) return;
    BaseControl* hand = find->CurrentAttachment.Get();
    if (!hand) return;
    if (AttachData* record = hand->FindAttachData(*find)) record->Timer = 2;
    const glm::vec3 h = hand->GetNode().WorldPosition();
    const game::MavuObject* object = MavuObject.Get();
    const glm::vec3 b = object ? object->BottomNode().LocalPosition() : glm::vec3(0);
    // Mirroring reverses the bottom node's x offset. With the hand at (100, 50) and an offset of
    // (10, -20), the target is (90, 70) unmirrored and (110, 70) mirrored.
    const glm::vec3 target =
        GetNode().LocalScale().x > 0 ? h - b : glm::vec3(h.x + b.x, h.y - b.y, h.z);
    if (MoveControl* move = Move.Get()) move->UpdateTargetPosition(target);
    myTimer -= GetWorld().Time().DeltaTime;
}

namespace {
const bool registered = [] {
    engine::RegisterComponent<HandOffset>("HandOffset", [](auto& type) {
        type.Field("OffsetX", &HandOffset::OffsetX).Field("OffsetY", &HandOffset::OffsetY);
    });
    return engine::RegisterComponent<HandPivotControl>("HandPivotControl", [](auto&) {});
}();
}  // namespace

}  // namespace game
