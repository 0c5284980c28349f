#pragma once
// Each tap shows the next picture of its bank, round and round (a pot whose flowers change).
#include <string>
#include <vector>

#include "game/core/mavu_function.h"

namespace game {

class SpriteReplaceControl : public MavuFunction {
public:
    std::vector<std::string> SpriteBanks;
    int Index = 0;  // the picture shown; the first tap shows entry 1

    void Start() override;
    void OnClick();
};

}  // namespace game
