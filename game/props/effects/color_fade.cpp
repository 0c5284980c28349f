/*
 * Runs one endless sequence that moves the sprite's alpha down and then up by frame time,
 * beginning with the fade-out at each enable.
 */
#include "game/props/effects/color_fade.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void ColorFade::OnEnable() {
    // Any earlier run is stopped first, so that two do not change the same alpha.
    StopSequence("Fade");
    StartSequence("Fade", Fade());
}

engine::Sequence ColorFade::Fade() {
    auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>();
    if (!sprite) co_return;
    for (;;) {
        for (float direction : {-1.0f, 1.0f}) {
            for (float t = 0; t < FadeTime;) {
                co_await engine::NextFrame();
                const float dt = GetWorld().Time().DeltaTime;
                sprite->Color.w += direction * dt;
                t += dt;
            }
            // Removes the overshoot of the last step: four frames of 0.3 s take alpha from 1 to
            // about -0.2 before it is set to 0.
            sprite->Color = {1, 1, 1, direction < 0 ? 0.0f : 1.0f};
        }
    }
}

namespace {
const bool registered = engine::RegisterComponent<ColorFade>("ColorFade", [](auto&) {});
}  // namespace

}  // namespace game
