#include "game/props/held/pouring_prop.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/eat_control.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/sound_effects.h"
#include "game/props/held/tilt.h"
#include "game/props/held/top_point.h"

namespace game {

void PouringProp::Awake() {
    // Read here, before a pick-up swaps the sprite, so that DefaultSprite holds the closed look.
    m_SpriteRenderer = GetNode().GetComponent<engine::SpriteRenderer>();
    if (const engine::SpriteRenderer* sprite = m_SpriteRenderer.Get())
        DefaultSprite = sprite->Sprite;
}

void PouringProp::Start() {
    RegisterStateEvent();
    // Made once the prop's collider follows its node, so that its bounds are known.
    if (!BottleTop) BottleTop = &MakeTopPoint(GetNode(), "BottleTop", TopDrop());
    // Let go after a drink at a mouth, it lands beside the drinker, in sight.
    if (game::FindControl* find = FindControl.Get()) find->LandsBeside = true;
}

float PouringProp::WrappedAngle() const {
    return TiltOf(GetNode());
}

void PouringProp::Turn(float degreesPerSecond) {
    TiltBy(GetNode(), degreesPerSecond);
}

void PouringProp::ShowPouringLook() {
    engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
    if (sprite && !PouringSprite.empty()) sprite->Sprite = PouringSprite;
}

void PouringProp::OnSelection() {
    ShowPouringLook();
    ForceEnd(false);
    InControl = true;
    // A pour cut off by OnDeselect leaves Shaking set, and the loop would then start no new one.
    Shaking = false;
    // Cancels a swing-back left from an earlier release, which would otherwise call ForceEnd(true)
    // while the prop is held.
    StopAllSequences();
    StartSequence("SelectionLoop", SelectionLoop());
    StartSequence("DelayCall", DelayCall());
}

void PouringProp::OnDeselect() {
    engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
    if (sprite && !PouringSprite.empty()) sprite->Sprite = DefaultSprite;
    InControl = false;
    StopSequence("Shake");
    // Nothing pours any more: the mouth closes and the cup is no longer drunk from.
    Mouth = nullptr;
    ForgetCup();
}

engine::Sequence PouringProp::DelayCall() {
    co_await engine::Wait(PouringLookDelay);
    ShowPouringLook();
}

void PouringProp::FindMouth(glm::vec2 point) {
    // Cleared first, so a prop moved off the mouth loses it in the same frame; of several
    // overlapping mouths the first one returned wins.
    Mouth = nullptr;
    engine::Physics2D& physics = GetWorld().Service<engine::Physics2D>();
    const uint32_t mask = engine::PhysicsLayers::MaskOf(physics.Layers.NameToLayer("Base"));
    for (engine::Collider2D* collider : physics.OverlapCircleAll(point, SearchRadius, mask)) {
        engine::Node& node = collider->GetNode();
        BaseControl* base = node.GetComponent<BaseControl>();
        if (!base || !base->MyBaseAttributes.IsMouth) continue;
        Mouth = base;
        if (EatControl* eat = node.GetComponent<EatControl>()) MarkPending(*eat);
        return;
    }
}

engine::Sequence PouringProp::SelectionLoop() {
    while (InControl) {
        const engine::Node* top = PositionOverride ? PositionOverride.Get() : BottleTop.Get();
        const glm::vec2 point(top ? top->WorldPosition() : GetNode().WorldPosition());
        const bool cup = FindCup(point);
        FindMouth(point);
        if (!Shaking && (Mouth || cup)) {
            if (Mouth) PlayEffect(MouthSound, true, GetNode().WorldPosition());
            Shaking = true;
            StartSequence("Shake", Shake());
        }
        co_await engine::NextFrame();
    }
    // Let go: swing back until the prop has passed upright, then settle on the base.
    while (WrappedAngle() < UprightAgain) {
        // At 60 frames a second a step is 4 degrees: 2 becomes -2, which reads as 358 and ends the
        // loop.
        Turn(-SwingBackSpeed);
        co_await engine::NextFrame();
    }
    GetNode().SetLocalEulerZ(0);
    ForceEnd(true);
}

engine::Sequence PouringProp::Shake() {
    GetNode().SetLocalEulerZ(1);
    OnPourStart();
    // At a mouth the drink pours as soon as it reaches the lips; over a cup it tips slowly.
    const float tipSpeed = Mouth ? MouthTipSpeed : PourSpeed;
    while (WrappedAngle() < PourAngle) {
        Turn(tipSpeed);
        co_await engine::NextFrame();
    }
    OnFullTilt();
    while (WrappedAngle() < UprightAgain) {
        Turn(-PourSpeed);
        co_await engine::NextFrame();
    }
    Shaking = false;
    GetNode().SetLocalEulerZ(0);
}

}  // namespace game
