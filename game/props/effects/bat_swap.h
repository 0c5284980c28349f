#pragma once
// A prop that wakes the first time it is picked up: it shows its other picture for good (a
// sleeping bat opens its wings) and the component goes.
#include <string>

#include "engine/core/component.h"

namespace game {

class BatSwap : public engine::Component {
public:
    std::string SwapSprite;

    void Update() override;
};

}  // namespace game
