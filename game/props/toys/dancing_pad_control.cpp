/*
 * Polls the floor's attachments each frame and acts only when the answer changes, with ManStanding
 * as the remembered state. Stepping on starts Dance, which raises the glow and then runs the
 * chaser without end; stepping off clears the lights and starts StopDance, which lowers the glow.
 * Each change stops the running sequences before it starts its own, so the two never pull at the
 * glow's alpha together.
 */
#include "game/props/toys/dancing_pad_control.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"

namespace game {

void DancingPadControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get())
        BaseControl = object->GetMavuFunction<game::BaseControl>();
    if (engine::SpriteRenderer* glow = YellowLight.Get()) glow->Color = {1, 1, 1, 0};
}

// Without a base there is no dancer, so the floor stays dark. One human among the attachments is
// enough, whatever else stands there.
bool DancingPadControl::CharacterOnFloor() const {
    const game::BaseControl* base = BaseControl.Get();
    if (!base) return false;
    for (const auto& [finder, data] : base->Attachments) {
        if (const FindControl* find = finder.Get(); find && find->IsHuman) return true;
    }
    return false;
}

void DancingPadControl::Update() {
    const bool dancer = CharacterOnFloor();
    if (!ManStanding && dancer) {
        if (engine::Node* blink = BlinkFX.Get()) blink->SetActive(false);
        // Stops a fade still under way from the last dance. Dance then raises the glow from the
        // alpha it finds, so stepping back on at 0.4 goes on from 0.4.
        StopAllSequences();
        ManStanding = true;
        StartSequence("Dance", Dance());
    } else if (ManStanding && !dancer) {
        // The order matters: LightsOut stops every sequence, so StopDance has to be started after
        // it.
        LightsOut();
        ManStanding = false;
        StartSequence("StopDance", StopDance());
    }
}

void DancingPadControl::OnDisable() {
    LightsOut();
    ManStanding = false;
    if (engine::SpriteRenderer* glow = YellowLight.Get()) glow->Color = {1, 1, 1, 0};
}

// Switches off the whole list, because stopping Dance in the middle of its wait leaves the current
// light on. The glow is left to the callers: Update fades it, OnDisable cuts it.
void DancingPadControl::LightsOut() {
    for (const auto& light : ActiveByOrder) {
        if (engine::Node* node = light.Get()) node->SetActive(false);
    }
    if (engine::Node* blink = BlinkFX.Get()) blink->SetActive(false);
    StopAllSequences();
}

engine::Sequence DancingPadControl::Dance() {
    // Alpha rises by 1 a second, so a dark floor takes about a second. The handle is tested again
    // each frame, as the glow may go away between frames; the exact value is set after the loop.
    while (YellowLight && YellowLight->Color.w < GlowFull) {
        YellowLight->Color.w += GetWorld().Time().DeltaTime;
        co_await engine::NextFrame();
    }
    if (engine::SpriteRenderer* glow = YellowLight.Get()) glow->Color = {1, 1, 1, 1};
    // An empty list would make the remainder below a division by zero.
    if (ActiveByOrder.empty()) co_return;
    // Wraps round until the sequence is stopped: four lights go 0, 1, 2, 3, 0 and take 0.8 seconds
    // a round. The sparkle flips once a step, so it is on for one light and off for the next.
    for (size_t index = 0;; index = (index + 1) % ActiveByOrder.size()) {
        if (engine::Node* blink = BlinkFX.Get()) blink->SetActive(!blink->ActiveSelf());
        engine::Handle<engine::Node> light = ActiveByOrder[index];
        if (light) light->SetActive(true);
        co_await engine::Wait(ChaserStep);
        if (light) light->SetActive(false);
    }
}

engine::Sequence DancingPadControl::StopDance() {
    while (YellowLight && YellowLight->Color.w > GlowGone) {
        YellowLight->Color.w -= GetWorld().Time().DeltaTime;
        co_await engine::NextFrame();
    }
    if (engine::SpriteRenderer* glow = YellowLight.Get()) glow->Color = {1, 1, 1, 0};
}

namespace {
const bool registered =
    engine::RegisterComponent<DancingPadControl>("DancingPadControl", [](auto& type) {
        type.Field("ActiveByOrder", &DancingPadControl::ActiveByOrder)
            .Field("YellowLight", &DancingPadControl::YellowLight)
            .Field("BlinkFX", &DancingPadControl::BlinkFX);
    });
}  // namespace

}  // namespace game
