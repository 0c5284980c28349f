#pragma once
// A wisp of smoke when a candle's flame is put out: the particles under the flame move onto the
// candle itself (a hidden flame would hide them too) and play each time the flame goes out.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class AnimationOnClick2;

class CandleSmoke : public engine::Component {
public:
    // Finds its flame and moves onto the candle.
    void Start() override;
    void Update() override;

private:
    engine::Handle<AnimationOnClick2> flame_;
    bool flameShown_ = false;
};

}  // namespace game
