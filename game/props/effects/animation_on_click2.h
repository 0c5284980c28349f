#pragma once
// A part of a prop that a tap on the prop shows or hides (a candle's flame).
#include "game/core/mavu_function.h"

namespace game {

class AnimationOnClick2 : public MavuFunction {
public:
    void Start() override;
    void OnClick();
};

}  // namespace game
