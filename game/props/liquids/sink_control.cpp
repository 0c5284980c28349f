/*
 * Switches a sink between running and closed with each tap. Turn flips On and brings the running
 * water's node and sound into line with it, while the basin's water is started once and then left
 * alone. On outlives a disable, which is how OnEnable knows to bring the sound back.
 */
#include "game/props/liquids/sink_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void SinkControl::Start() {
    On = false;
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { Turn(); });
    if (engine::Node* water = ActiveAlways.Get()) {
        m_SpriteRenderer = water->GetComponent<engine::SpriteRenderer>();
        // The full size is read after Take has been given the sprite; Turn needs both targets to
        // grow the water.
        basin_.Take(m_SpriteRenderer.Get());
        TargetWidth = basin_.FullSize().x;
        TargetHeight = basin_.FullSize().y;
    }
}

void SinkControl::Turn() {
    On = !On;
    // Once active, the basin's water is not switched off here, so later taps skip the filling.
    if (engine::Node* water = ActiveAlways.Get(); water && !water->ActiveInHierarchy()) {
        water->SetActive(true);
        const glm::vec2 full(TargetWidth, TargetHeight);
        // The water grows from a flat line: for a basin 2 wide and 1 high it starts at 0.3 by 0
        // and gains 1.7 and 1 in one second. A basin narrower than 0.3 starts at its own width.
        const glm::vec2 start(std::min(StartWidth, TargetWidth), 0.0f);
        StartSequence("FillCup",
                      basin_.Change(start, (full - start) / FillSeconds, FillSeconds, full));
    }
    if (engine::Node* running = ObjectTurn.Get()) running->SetActive(On);
    // The old sound goes first, so two loops never overlap.
    StopSound();
    if (On) sound_ = PlayEffect(RunningSound, false, GetNode().WorldPosition());
}

void SinkControl::StopSound() {
    if (engine::Node* sound = sound_.Get()) GetWorld().Destroy(sound);
    sound_.Reset();
}

void SinkControl::OnEnable() {
    if (On && !sound_) sound_ = PlayEffect(RunningSound, false, GetNode().WorldPosition());
}

void SinkControl::OnDisable() {
    StopSound();
}

void SinkControl::OnDestroy() {
    StopSound();
}

namespace {
const bool registered = engine::RegisterComponent<SinkControl>("SinkControl", [](auto& type) {
    type.Field("ActiveAlways", &SinkControl::ActiveAlways)
        .Field("ObjectTurn", &SinkControl::ObjectTurn);
});
}  // namespace

}  // namespace game
