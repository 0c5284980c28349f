#pragma once
// The water vat in the street: each bucket poured into it raises its water by about 0.1 until
// it is full. One per room, reachable as Instance.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/props/liquids/liquid_shape.h"

namespace game {

class ShuiGang : public engine::Component {
public:
    static engine::Handle<ShuiGang> Instance;
    // Drawn width per unit of drawn height, so that the full height is 2.24 wide.
    static constexpr float Ratio = 5.4634147f;
    static constexpr float FullHeight = 0.41f, RiseSpeed = 0.1f, RiseSeconds = 1.0f;

    engine::Handle<engine::SpriteRenderer> m_Sprite;

    void Awake() override;
    void OnDestroy() override;

    // A bucket of water poured in: the water rises unless the vat is full.
    void FillWaterUp();
    float Height() const { return liquid_.Size().y; }
    // Shows the water at height `h` (0 to FullHeight) at once: as it was left.
    void SetHeight(float h);

private:
    engine::Sequence FillUp();
    LiquidShape liquid_;
};

}  // namespace game
