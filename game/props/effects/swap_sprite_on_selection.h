#pragma once
// A prop that looks different while it is held (a seed packet opens in the hand).
#include <string>

#include "engine/core/component.h"

namespace game {

class SwapSpriteOnSelection : public engine::Component {
public:
    std::string SelectionSprite;

    void Start() override;
    void Update() override;

private:
    std::string ownSprite_;
};

}  // namespace game
