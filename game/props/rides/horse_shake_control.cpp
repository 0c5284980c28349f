/*
 * Watches the base's attachment list and swaps between two sequences whenever it turns from empty
 * to occupied or back. Shaking holds the state last acted on, so Update starts a sequence only on
 * a change. The rocking sequence and the levelling one both write the node's local z angle.
 */
#include "game/props/rides/horse_shake_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"

namespace game {

namespace {
const char* const ShakeSequence = "Shake";
const char* const StopShakeSequence = "StopShake";
}  // namespace

void HorseShakeControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get())
        BaseControl = object->GetMavuFunction<game::BaseControl>();
    Shaking = false;
}

void HorseShakeControl::Update() {
    const game::BaseControl* base = BaseControl.Get();
    if (!base) return;
    const bool ridden = !base->Attachments.empty();
    if (ridden == Shaking) return;
    // The rocking loop has no exit of its own; left running, it would tilt the horse again after
    // StopShake had levelled it.
    StopAllSequences();
    Shaking = ridden;
    if (ridden)
        StartSequence(ShakeSequence, Shake());
    else
        StartSequence(StopShakeSequence, StopShake());
}

void HorseShakeControl::OnDisable() {
    // With this cleared, the first Update after switching on again sees a seated rider as a change
    // and restarts the rocking.
    Shaking = false;
    Target.Reset();
}

engine::Sequence HorseShakeControl::Shake() {
    if (const game::BaseControl* base = BaseControl.Get(); base && !base->Attachments.empty())
        Target = base->Attachments.front().first;
    float angle = 0, sign = 1;
    for (;;) {
        angle += sign * RockSpeed * GetWorld().Time().DeltaTime;
        // Pinning the angle at the limit keeps a long frame from overshooting. With a ShakeAngle
        // of 5, the swing from -5 to 5 takes about 1 s at 10 degrees per second.
        if (sign > 0 && angle > ShakeAngle) {
            angle = ShakeAngle;
            sign = -1;
        } else if (sign < 0 && angle < -ShakeAngle) {
            angle = -ShakeAngle;
            sign = 1;
        }
        GetNode().SetLocalEulerZ(angle);
        co_await engine::NextFrame();
    }
}

engine::Sequence HorseShakeControl::StopShake() {
    co_await engine::NextFrame();
    GetNode().SetLocalEulerZ(0);
    Target.Reset();
}

namespace {
const bool registered = engine::RegisterComponent<HorseShakeControl>(
    "HorseShakeControl",
    [](auto& type) { type.Field("ShakeAngle", &HorseShakeControl::ShakeAngle); });
}  // namespace

}  // namespace game
