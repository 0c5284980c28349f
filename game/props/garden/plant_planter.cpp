/*
 * Publishes the planter through Instance, so that the plant can find it, measure from its Tip and
 * call ShakeB. The shake is a sequence that tilts the node up to ShakeAngle and back, a step per
 * frame.
 */
#include "game/props/garden/plant_planter.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/props/held/tilt.h"

namespace game {

engine::Handle<PlantPlanter> PlantPlanter::Instance;

void PlantPlanter::Awake() {
    Instance = this;
}

void PlantPlanter::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

engine::Node& PlantPlanter::Tip() const {
    return FixerPos ? *FixerPos.Get() : GetNode();
}

void PlantPlanter::ShakeB() {
    StartSequence("Shake", Shake());
}

engine::Sequence PlantPlanter::Shake() {
    // A fixed starting angle makes a restarted shake independent of the tilt the last one had
    // reached.
    GetNode().SetLocalEulerZ(1);
    while (TiltOf(GetNode()) < ShakeAngle) {
        TiltBy(GetNode(), ShakeSpeed);
        co_await engine::NextFrame();
    }
    // Tilting back from 30, the angle falls past 0 and wraps to just under 360, which ends the
    // loop; the line after it removes the overshoot.
    while (TiltOf(GetNode()) < PastUpright) {
        TiltBy(GetNode(), -ShakeSpeed);
        co_await engine::NextFrame();
    }
    GetNode().SetLocalEulerZ(0);
}

namespace {
const bool registered = engine::RegisterComponent<PlantPlanter>(
    "PlantPlanter", [](auto& type) { type.Field("FixerPos", &PlantPlanter::FixerPos); });
}  // namespace

}  // namespace game
