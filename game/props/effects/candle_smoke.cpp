/*
 * Watches a flame's node and plays the smoke particles when it goes from shown to hidden. Start
 * finds the flame, moves this node under the candle and notes the flame's state; Update compares
 * that state frame by frame. If no flame is found, the handle stays empty and Update does nothing.
 */
#include "game/props/effects/candle_smoke.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/particle_emitter.h"
#include "game/core/mavu_object.h"
#include "game/props/effects/animation_on_click2.h"

namespace game {

void CandleSmoke::Start() {
    // The flame above it, else the flame of its candle (the smoke authored beside the flame).
    AnimationOnClick2* flame = GetNode().GetComponentInParent<AnimationOnClick2>();
    if (!flame) {
        const auto* candle = GetNode().GetComponentInParent<game::MavuObject>();
        flame = candle ? candle->GetMavuFunction<AnimationOnClick2>() : nullptr;
    }
    if (!flame) return;
    flame_ = flame;
    if (game::MavuObject* candle = flame->MavuObject.Get())
        GetNode().SetParent(&candle->GetNode(), true);
    // A flame that starts hidden is noted as such, so it gives no smoke until it has been lit and
    // put out.
    flameShown_ = flame->GetNode().ActiveSelf();
}

void CandleSmoke::Update() {
    const AnimationOnClick2* flame = flame_.Get();
    if (!flame) return;
    // ActiveSelf is the flame's own switch, so hiding the whole candle does not count as putting
    // it out.
    const bool shown = flame->GetNode().ActiveSelf();
    if (flameShown_ && !shown) {
        if (auto* smoke = GetNode().GetComponent<engine::ParticleEmitter>()) smoke->Play();
    }
    flameShown_ = shown;
}

namespace {
const bool registered = engine::RegisterComponent<CandleSmoke>("CandleSmoke", [](auto&) {});
}  // namespace

}  // namespace game
