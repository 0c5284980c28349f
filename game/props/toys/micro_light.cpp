/*
 * Watches the appliance's attachments each frame and keeps light, hum and pulse in step with them.
 * Blinking remembers the state, so the sequence and the sound start once when the first thing
 * arrives, not every frame. Blink has no end of its own while the light exists; StopBlinking ends
 * it, both when the appliance is emptied and when it is disabled.
 */
#include "game/props/toys/micro_light.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/sound_effects.h"

namespace game {

void MicroLight::Awake() {
    Light = GetNode().GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* light = Light.Get()) light->SetEnabled(false);
}

void MicroLight::Start() {
    if (const game::MavuObject* object = MavuObject.Get())
        BaseControl = object->GetMavuFunction<game::BaseControl>();
}

void MicroLight::Update() {
    const game::BaseControl* base = BaseControl.Get();
    const bool holding = base && !base->Attachments.empty();
    if (!Blinking && holding) {
        Blinking = true;
        StartSequence("Blink", Blink());
        SFX = PlayEffect(HumSound, false, GetNode().WorldPosition());
    } else if (Blinking && !holding) {
        StopBlinking();
    }
}

void MicroLight::OnDisable() {
    StopBlinking();
}

// Can be called when nothing is blinking, as OnDisable does: an empty hum handle is skipped.
// Clearing Blinking lets the next Update start afresh if something still sits there.
void MicroLight::StopBlinking() {
    if (engine::Node* hum = SFX.Get()) GetWorld().Destroy(hum);
    SFX.Reset();
    StopAllSequences();
    Blinking = false;
    if (engine::SpriteRenderer* light = Light.Get()) light->SetEnabled(false);
}

engine::Sequence MicroLight::Blink() {
    engine::SpriteRenderer* light = Light.Get();
    if (!light) co_return;
    light->SetEnabled(true);
    float red = light->Color.x, direction = 1;
    for (;;) {
        red += direction * GetWorld().Time().DeltaTime;
        // The direction is part of the test so that the red can't get stuck past a limit. If it
        // reaches 1.005 and the next step is only 0.01, it is at 0.995, still above 0.99, but
        // already falling, so it isn't turned round again.
        if ((direction > 0 && red > BrightestRed) || (direction < 0 && red < DimmestRed))
            direction = -direction;
        // Fetched again each frame, since a pointer kept across the wait could outlive the light.
        if ((light = Light.Get()) == nullptr) co_return;
        light->Color = {red, 0, 0, 1};
        co_await engine::NextFrame();
    }
}

namespace {
const bool registered = engine::RegisterComponent<MicroLight>("MicroLight", [](auto&) {});
}  // namespace

}  // namespace game
