#pragma once
// A cabinet that travels up and down between two heights, driven by its switches.
#include "game/core/mavu_function.h"

namespace game {

class LongCabControl : public MavuFunction {
public:
    // The cabinet's lowest and highest world y, and how fast it travels (units per second).
    static constexpr float LowestY = 3.62f, HighestY = 9.38f, Speed = 1.0f;

    // One frame's travel up or down, stopping at the top or the bottom.
    void MoveUp();
    void MoveDown();
};

}  // namespace game
