/*
 * Moves a node between two heights with a sequence, started by a tap and closed by Place, which
 * sets position, lights and flags together. OnTop changes only in Place, so throughout Move it
 * still names the end being left. SetDown needs Start to have run, since both heights are measured
 * from TopPos.
 */
#include "game/props/toys/ufo_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void UFOcontrol::Start() {
    TopPos = GetNode().WorldPosition();
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { Interact(); });
}

void UFOcontrol::Interact() {
    if (Moving) return;
    Moving = true;
    PlayEffect(Sound, true, GetNode().WorldPosition());
    StartSequence("Move", Move());
}

engine::Sequence UFOcontrol::Move() {
    // Leaving the top switches the lights on at once, and leaving the bottom switches them off.
    SetLights(OnTop);
    const glm::vec3 direction(0, OnTop ? -1.0f : 1.0f, 0);
    for (float elapsed = 0; elapsed < MoveSeconds;) {
        const float dt = GetWorld().Time().DeltaTime;
        GetNode().SetWorldPosition(GetNode().WorldPosition() +
                                   direction * (Drop / MoveSeconds) * dt);
        elapsed += dt;
        co_await engine::NextFrame();
    }
    Place(OnTop);
}

void UFOcontrol::SetDown(bool down) {
    // The stopped move can't finish itself; Place clears Moving so that taps work again.
    StopSequence("Move");
    Place(down);
}

void UFOcontrol::Place(bool down) {
    OnTop = !down;
    GetNode().SetWorldPosition(OnTop ? TopPos : TopPos - glm::vec3(0, Drop, 0));
    SetLights(down);
    Moving = false;
}

void UFOcontrol::SetLights(bool on) {
    for (const auto& light : Lights) {
        if (engine::Node* node = light.Get()) node->SetActive(on);
    }
}

namespace {
const bool registered = engine::RegisterComponent<UFOcontrol>(
    "UFOcontrol", [](auto& type) { type.Field("Lights", &UFOcontrol::Lights); });
}  // namespace

}  // namespace game
