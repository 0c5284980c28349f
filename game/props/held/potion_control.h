#pragma once
// A potion: poured like a bottle, but into mouths only, and it changes whoever drinks it: skin
// colour, body size (a person shrinks, a dwarf grows), and faces. A sad potion is gone after it
// has been drunk once.
#include <glm/glm.hpp>

#include "game/props/held/pouring_prop.h"

namespace game {

class PotionControl : public PouringProp {
public:
    static constexpr int PourSound = 39;
    static constexpr float PotionTopDrop = 0.1f;

    // --- authored: the effects, applied in this order ----------------------------------------
    bool ChangeSkinColor = false;
    glm::vec4 TargetSkinColor{1.0f};
    bool RestoreSkinColor = false;
    bool ChangeBodyZie = false;
    bool RestoreBodySize = false;
    bool BiaoQingJinbi = false;
    bool BiaoQingShangxin = false;
    bool BiaoQingHongyaowan1 = false;
    bool BiaoQingHongyaowan2 = false;
    bool BiaoQingBiezui = false;

    // Changes the character that owns `mouth` by every effect set, in order; a sad potion
    // destroys itself afterwards.
    void ApplyEffects(BaseControl& mouth);

protected:
    float TopDrop() const override { return PotionTopDrop; }
    void MarkPending(EatControl& mouth) override;
    void OnPourStart() override;
    void OnFullTilt() override;
};

}  // namespace game
