#pragma once
// Sparkles left behind a held prop (the witch's broom): while it is held, every 0.5 s a few
// copies of its effect appear about it, each gone a second later.
#include "engine/content/template_ref.h"
#include "engine/core/component.h"

namespace game {

class WippingTrail : public engine::Component {
public:
    static constexpr float Every = 0.5f;
    static constexpr float Lifetime = 1.0f;
    static constexpr float Spread = 0.3f;  // to either side and up and down, at random

    engine::TemplateRef Effect;

    void Update() override;

private:
    void Scatter();
};

}  // namespace game
