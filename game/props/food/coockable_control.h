#pragma once
// A food that can be cooked: after its time in a cooking pot it shows its cooked picture, with a
// puff. A cooked food is never cooked again.
#include <string>

#include "game/core/mavu_function.h"

namespace game {

class CoockableControl : public MavuFunction {
public:
    static constexpr float PuffSeconds = 1.0f;

    bool Cooked = false;
    // The cooked picture.
    std::string CookedSprite;

    void Cook();
    // Shows the cooked picture, without the puff: a food that was cooked before the room was left.
    void ShowCooked();
};

}  // namespace game
