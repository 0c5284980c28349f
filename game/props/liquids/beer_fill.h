#pragma once
// The drink in a tankard: held under the barrel's tap for a second it fills; held to a mouth by
// a finger it is drunk. A full tankard left standing by a mouth stays full.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/props/liquids/liquid_shape.h"

namespace game {

class SelectionControl;

class BeerFill : public engine::Component {
public:
    static constexpr int FillSound = 2, DrinkSound = 6;
    static constexpr float TapReach = 0.5f;      // how near the tap the drink must be held
    static constexpr float SecondsAtTap = 1.0f;  // held there this long, it fills
    static constexpr float MouthHeight = 0.7f;   // where a mouth drinks, above the drink's middle
    static constexpr float MouthRadius = 0.1f;
    static constexpr glm::vec2 FullSize{0.9f, 1.02f};

    // --- run time --------------------------------------------------------------------------
    bool Filled = false;
    engine::Handle<engine::SpriteRenderer> m_Sprite;
    float Counter = 0.0f;  // seconds held at the tap; kept when it fills or empties
    engine::Handle<SelectionControl> m_Selection;

    // Finds the drink's picture and the tankard it belongs to; it is empty unless shown full.
    void Start() override;
    // Fills at the tap; drinks at a mouth while held.
    void Update() override;

    // Shows the tankard full at once, without a sound: as it was left.
    void ShowFilled();
    // Some drink is still shown.
    bool BeerFilled() const { return liquid_.Size().y > 0; }
    // The middle of the full drink: where the tankard is held under the tap.
    glm::vec3 Middle() const;

private:
    LiquidShape liquid_;
};

}  // namespace game
