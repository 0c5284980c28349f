/*
 * Joins two separate handlers to a tap: one runs the claw machine, the other shows the pressed
 * sprite for PressTime. Start also keeps the sprite the button has at that moment, which each
 * press returns to.
 */
#include "game/props/toys/auto_run_invoker.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/touch_control.h"
#include "game/props/toys/claw_control.h"

namespace game {

void AutoRunInvoker::Start() {
    Renderer = GetNode().GetComponent<engine::SpriteRenderer>();
    if (const engine::SpriteRenderer* renderer = Renderer.Get()) StartSprite = renderer->Sprite;
    auto* touch = GetNode().GetComponent<TouchControl>();
    if (!touch) return;
    touch->AddClick(*this, [this] {
        if (game::ClawControl* machine = ClawControl.Get()) machine->AutoRun();
    });
    touch->AddClick(*this, [this] { Press(); });
}

void AutoRunInvoker::Press() {
    engine::SpriteRenderer* renderer = Renderer.Get();
    // An empty PressedSprite turns off only the pressed look; the machine still runs.
    if (!renderer || PressedSprite.empty()) return;
    renderer->Sprite = PressedSprite;
    Invoke("ChangeBack", PressTime, [this] {
        // Going back to StartSprite, not to the sprite seen at the press, keeps a second tap
        // within 0.1 s from restoring the pressed one.
        if (engine::SpriteRenderer* button = Renderer.Get()) button->Sprite = StartSprite;
    });
}

namespace {
const bool registered = engine::RegisterComponent<AutoRunInvoker>("AutoRunInvoker", [](auto& type) {
    type.Field("ClawControl", &AutoRunInvoker::ClawControl)
        .Field("PressedSprite", &AutoRunInvoker::PressedSprite);
});
}  // namespace

}  // namespace game
