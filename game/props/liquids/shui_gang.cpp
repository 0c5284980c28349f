/*
 * Raises the vat's water by a timed sequence or sets it directly, with the width following the
 * height through Ratio.
 */
#include "game/props/liquids/shui_gang.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/world.h"

namespace game {

engine::Handle<ShuiGang> ShuiGang::Instance;

void ShuiGang::Awake() {
    Instance = this;
    m_Sprite = GetNode().GetComponent<engine::SpriteRenderer>();
    // Taken in Awake, so SetHeight already works before Start.
    liquid_.Take(m_Sprite.Get());
}

void ShuiGang::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void ShuiGang::FillWaterUp() {
    if (!liquid_.Ready() || Height() >= FullHeight) return;
    StartSequence("FillUp", FillUp());
}

void ShuiGang::SetHeight(float h) {
    h = std::clamp(h, 0.0f, FullHeight);
    liquid_.Show({h * Ratio, h});
}

engine::Sequence ShuiGang::FillUp() {
    float h = Height();
    // Stops at whichever comes first: from 0.2 a bucket reaches about 0.3, from 0.35 it ends at
    // the full 0.41.
    for (float t = 0; t < RiseSeconds && h < FullHeight;) {
        const float dt = GetWorld().Time().DeltaTime;
        t += dt;
        h += RiseSpeed * dt;
        liquid_.Show({h * Ratio, h});
        co_await engine::NextFrame();
    }
    // The last frame may pass FullHeight; SetHeight clamps it.
    SetHeight(h);
}

namespace {
const bool registered = engine::RegisterComponent<ShuiGang>("ShuiGang", [](auto&) {});
}  // namespace

}  // namespace game
