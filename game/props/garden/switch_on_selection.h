#pragma once
// A grown vegetable standing in its seed spot: the first time it is picked up it is pulled out of
// the ground and shows its harvested picture (with a touch outline to match) from then on; it is
// saved as the harvested vegetable's template.
#include <cstdint>
#include <string>

#include "game/core/mavu_function.h"

namespace game {

class SwitchOnSelection : public MavuFunction {
public:
    std::string SwapSprite;    // the harvested picture
    int32_t SwapPrefabID = 0;  // the harvested vegetable's template; 0 keeps its own
    bool Switched = false;

    void Update() override;
};

}  // namespace game
