/*
 * Fills and empties the drink of a tankard by watching two places each frame: the barrel's tap
 * and, while the tankard is held, a point above the drink where a mouth may be. Filled is the
 * logical state and flips at once; the picture follows over a second through LiquidShape::Change,
 * run as the sequence Fill or UnFill.
 */
#include "game/props/liquids/beer_fill.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/characters/eat_control.h"
#include "game/interaction/base_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/sound_effects.h"
#include "game/props/liquids/beer_tank.h"

namespace game {

void BeerFill::Start() {
    m_Sprite = GetNode().GetComponent<engine::SpriteRenderer>();
    m_Selection = GetNode().GetComponentInParent<SelectionControl>();
    liquid_.Take(m_Sprite.Get());
    // Take reads the authored size and place, so it has to come before Show, which overwrites
    // both.
    liquid_.Show(Filled ? FullSize : glm::vec2(0.0f));
}

void BeerFill::ShowFilled() {
    Filled = true;
    // Before Start there is no sprite yet; the flag alone is enough then, as Start draws from it.
    if (liquid_.Ready()) liquid_.Show(FullSize);
}

glm::vec3 BeerFill::Middle() const {
    return liquid_.AboveBottom(FullSize.y * 0.5f);
}

void BeerFill::Update() {
    if (!liquid_.Ready()) return;
    const BeerTank* tap = BeerTank::Instance.Get();
    if (!Filled && tap) {
        if (glm::distance(Middle(), tap->GetNode().WorldPosition()) < TapReach) {
            Counter += GetWorld().Time().DeltaTime;
            if (Counter > SecondsAtTap) {
                Filled = true;
                PlayEffect(FillSound, true, Middle());
                StopSequence("UnFill");
                StartSequence("Fill", liquid_.Change(glm::vec2(0.0f), FullSize, 1.0f, FullSize));
            }
        } else {
            // Time at the tap must be unbroken: 0.9 seconds, a frame away and another 0.9 do not
            // fill it. After a drink, this also clears the count left over from the last filling.
            Counter = 0;
        }
    }
    const SelectionControl* selection = m_Selection.Get();
    if (!Filled || !selection || !selection->Selected) return;
    engine::Physics2D& physics = GetWorld().Service<engine::Physics2D>();
    // The offset is straight up in world space, however the tankard is tipped.
    const glm::vec2 point(Middle() + glm::vec3(0, MouthHeight, 0));
    for (engine::Collider2D* collider :
         physics.OverlapCircleAll(point, MouthRadius, physics.Layers.GetMask({"Base"}))) {
        const BaseControl* base = collider->GetNode().GetComponent<BaseControl>();
        if (!base || !base->MyBaseAttributes.IsMouth) continue;
        Filled = false;
        PlayEffect(DrinkSound, true, Middle());
        // Fill and UnFill would both set the size, so one is stopped before the other starts.
        // Emptying begins at the size now drawn: drunk half full, it is gone after half a second.
        StopSequence("Fill");
        StartSequence("UnFill", liquid_.Change(liquid_.Size(), -FullSize, 1.0f, glm::vec2(0.0f)));
        if (EatControl* eat = collider->GetNode().GetComponent<EatControl>())
            eat->PendingBeer = this;
        // One mouth takes the whole drink, even if several overlap the point.
        return;
    }
}

namespace {
const bool registered = engine::RegisterComponent<BeerFill>(
    "BeerFill", [](auto& type) { type.Field("Filled", &BeerFill::Filled); });
}  // namespace

}  // namespace game
