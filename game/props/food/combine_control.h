#pragma once
// A food that combines: let go on top of a food it goes with, the two become one dish (the
// room's dish for the pair) with a puff, stars and a fanfare. Each food is used once.
#include <vector>

#include "engine/core/object.h"
#include "game/core/mavu_function.h"
#include "game/props/food/combine_type.h"

namespace game {

class TouchControl;

class CombineControl : public MavuFunction {
public:
    static constexpr int CombineSound = 32;
    static constexpr float Reach = 0.5f;

    // --- authored --------------------------------------------------------------------------
    CombineType MyType = CombineType::Toast;
    std::vector<CombineType> CombineWith;

    // --- run time --------------------------------------------------------------------------
    bool Combined = false;
    engine::Handle<TouchControl> MyTouch;

    // Listens to the food being let go.
    void Start() override;
    // Let go: makes the dish with the first fitting food within reach.
    void TryCombine();
};

}  // namespace game
