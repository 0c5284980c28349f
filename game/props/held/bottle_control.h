#pragma once
// A bottle: held with its opening over a cup it fills the cup, over a character's mouth it feeds
// the character, tipping to 30 degrees and back for each pour.
#include <glm/glm.hpp>

#include "game/props/held/pouring_prop.h"

namespace engine {
class Collider2D;
}

namespace game {

class BottleControl : public PouringProp {
public:
    // --- authored --------------------------------------------------------------------------
    // The colour poured into cups.
    glm::vec4 LiquidColor{1.0f};

    // --- run time --------------------------------------------------------------------------
    // The cup under the pouring point while held; null otherwise.
    engine::Handle<engine::Collider2D> CupCollider;

protected:
    bool FindCup(glm::vec2 point) override;
    void ForgetCup() override;
    void MarkPending(EatControl& mouth) override;
    void OnFullTilt() override;
};

}  // namespace game
