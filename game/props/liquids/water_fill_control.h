#pragma once
// The drink in a cup: a bottle held over the cup fills it, and held to a mouth the cup is drunk
// from: the drink shrinks away while the cup tips toward the lips and the mouth stays open.
#include <glm/glm.hpp>

#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"
#include "game/props/liquids/liquid_shape.h"

namespace game {

class WaterFillControl : public MavuFunction {
public:
    static constexpr int FillSound = 2, DrinkSound = 6;
    static constexpr float FillSeconds = 1.0f, DrinkSeconds = 1.0f;
    static constexpr float StartWidth = 0.3f;  // a fill starts as a thin line this wide
    static constexpr float MouthRadius = 0.1f;
    static constexpr float DrinkTurnSpeed = 30.0f;  // degrees per second while drunk from

    // --- run time --------------------------------------------------------------------------
    engine::Handle<engine::SpriteRenderer> m_SpriteRenderer;
    bool Filled = false;
    float TargetWidth = 0.0f, TargetHeight = 0.0f;

    // Lets bottles find and fill cups.
    void Awake() override;
    // Takes the drink's full size as authored; the cup is empty unless it was shown full.
    void Start() override;
    // A filled cup at a mouth is drunk from.
    void Update() override;

    // Pours drink of `color` into an empty cup.
    void Fill(const glm::vec4& color);
    // Shows the cup full of drink of `color` at once, without a sound: as it was left.
    void ShowFilled(const glm::vec4& color);
    // The colour of the drink in it.
    glm::vec4 DrinkColor() const;
    // Drinks a filled cup empty.
    void UnFill();
    // Some drink is still shown (filling, full, or being drunk).
    bool WaterFilled() const;

private:
    engine::Sequence ClearCup();
    LiquidShape liquid_;
};

}  // namespace game
