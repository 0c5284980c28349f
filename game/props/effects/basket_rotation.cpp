/*
 * Carries points round a ring of marks and hangs baskets from them, with a switch to stop and
 * start it. The Turn sequence moves Points, and Update places the baskets below them each frame.
 * BasketRotationSwitch shares only the UpdatePosition flag with the wheel: its OnClick flips the
 * flag, which Turn reads on the next frame, and keeps the looping sound in step.
 */
#include "game/props/effects/basket_rotation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"
#include "game/props/effects/prop_state.h"
#include "game/scenes/loading_ctrl.h"

namespace game {

// The index wraps round, so with 8 marks Mark(8) is mark 0 again. There must be at least one mark;
// Start makes sure of that before it fills Points or starts Turn.
glm::vec3 BasketRotation::Mark(int index) const {
    const engine::Node* marks = PositionReference.Get();
    return marks->Child(size_t(index) % marks->Children().size())->WorldPosition();
}

void BasketRotation::Start() {
    const engine::Node* marks = PositionReference.Get();
    if (!marks || marks->Children().empty()) return;
    for (size_t i = 0; i < marks->Children().size(); ++i) Points.push_back({int(i), Mark(int(i))});
    StartSequence("Turn", Turn());
}

engine::Sequence BasketRotation::Turn() {
    co_await engine::Wait(StartDelay);
    for (;;) {
        // Waiting comes before the flag is tested, so a stopped wheel still yields every frame.
        // Elapsed is left alone meanwhile, and the points go on from mid-step later.
        co_await engine::NextFrame();
        if (!UpdatePosition) continue;
        // With StepTime 2, an Elapsed of 0.5 gives t = 0.25: each point is a quarter of the way
        // from its mark to the next.
        const float t = std::min(Elapsed / StepTime, 1.0f);
        for (Point& point : Points)
            point.Position = Mark(point.Index) + (Mark(point.Index + 1) - Mark(point.Index)) * t;
        Elapsed += GetWorld().Time().DeltaTime;
        if (Elapsed > StepTime) {
            // The step is over, so each point now leaves the mark it was heading for. The last
            // index wraps to 0, as in Mark.
            for (Point& point : Points) point.Index = (point.Index + 1) % int(Points.size());
            Elapsed = 0;
        }
    }
}

void BasketRotation::Update() {
    const struct {
        engine::Node* Basket;
        size_t Point;
        float Hang;
    } hung[] = {{Basket1.Get(), 2, Hang1}, {Basket2.Get(), 3, Hang2}, {Basket3.Get(), 4, Hang3}};
    for (const auto& h : hung) {
        if (h.Basket && h.Point < Points.size())
            h.Basket->SetWorldPosition(Points[h.Point].Position - glm::vec3(0, h.Hang, 0));
    }
}

void BasketRotationSwitch::Start() {
    if (TouchControl* touch = ObjectTouch(GetNode())) touch->AddClick(*this, [this] { OnClick(); });
}

void BasketRotationSwitch::Update() {
    if (started_) return;
    const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    // Tries again next frame while loading goes on; with no LoadingCtrl at all it goes ahead at
    // once.
    if (loading && loading->Loading) return;
    started_ = true;
    const BasketRotation* wheel = Basket.Get();
    // Follows the flag as it is now, so a wheel that was stopped in the meantime stays silent.
    loop_.Set(wheel && wheel->UpdatePosition, TurningSound, GetNode().WorldPosition(), GetWorld());
}

void BasketRotationSwitch::OnClick() {
    BasketRotation* wheel = Basket.Get();
    if (!wheel) return;
    wheel->UpdatePosition = !wheel->UpdatePosition;
    loop_.Set(wheel->UpdatePosition, TurningSound, GetNode().WorldPosition(), GetWorld());
    PlayEffect(ClackSound, true, GetNode().WorldPosition());
    GetNode().SetLocalEulerZ(wheel->UpdatePosition ? 0.0f : StoppedAngle);
}

namespace {
const bool registered = [] {
    engine::RegisterComponent<BasketRotation>("BasketRotation", [](auto& type) {
        type.Field("Basket1", &BasketRotation::Basket1)
            .Field("Basket2", &BasketRotation::Basket2)
            .Field("Basket3", &BasketRotation::Basket3)
            .Field("PositionReference", &BasketRotation::PositionReference)
            .Field("UpdatePosition", &BasketRotation::UpdatePosition);
    });
    return engine::RegisterComponent<BasketRotationSwitch>("BasketRotationSwitch", [](auto& type) {
        type.Field("Basket", &BasketRotationSwitch::Basket);
    });
}();
}  // namespace

}  // namespace game
