#pragma once
// What bottles and potions share: held with its opening over a character's mouth (or, for a
// bottle, a cup), the prop tips to 30 degrees, pours, and tips back, again and again while it is
// held there. Let go, it swings back upright and settles onto its base again. It counts as
// pouring into a mouth only while it is held: letting go forgets the mouth, so the mouth closes.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/interaction/state_control.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BaseControl;
class EatControl;

class PouringProp : public StateControl {
public:
    static constexpr float SearchRadius = 0.1f;
    static constexpr float PourAngle = 30;        // degrees
    static constexpr float PourSpeed = 45;        // degrees per second, both ways
    static constexpr float MouthTipSpeed = 360;   // degrees per second, tipping at a mouth
    static constexpr float SwingBackSpeed = 240;  // degrees per second after release
    static constexpr float UprightAgain = 270;    // a wrapped angle this large has passed upright
    static constexpr float PouringLookDelay = 0.1f;
    static constexpr int MouthSound = 6;

    // --- authored --------------------------------------------------------------------------
    // The pouring point, when not the top centre of the prop's collider.
    engine::Handle<engine::Node> PositionOverride;
    // The look while held (the open bottle); empty keeps the prop's own picture.
    std::string PouringSprite;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<engine::Node> BottleTop;
    bool InControl = false;
    bool Shaking = false;
    // The mouth under the pouring point while held; null otherwise.
    engine::Handle<BaseControl> Mouth;
    std::string DefaultSprite;
    engine::Handle<engine::SpriteRenderer> m_SpriteRenderer;

    // Remembers the prop's own look.
    void Awake() override;
    // Joins pick-up and release and makes the pouring point.
    void Start() override;
    // Pick-up: the pouring look, and the search for a mouth or a cup starts.
    void OnSelection() override;
    // Release: the own look again, a running pour is cut off, mouth and cup are forgotten.
    void OnDeselect() override;

    // The prop's z rotation wrapped into [0, 360].
    float WrappedAngle() const;

protected:
    // How far below the collider's top the pouring point sits.
    virtual float TopDrop() const { return 0; }
    // Looks for a cup under `point` (bottles); true when one is there.
    virtual bool FindCup(glm::vec2 /*point*/) { return false; }
    // Forgets the cup.
    virtual void ForgetCup() {}
    // Tells the mouth's eating module that this prop pours into it.
    virtual void MarkPending(EatControl& mouth) = 0;
    // The pour has started (rotation 1 degree).
    virtual void OnPourStart() {}
    // The prop is tipped fully: it fills the cup or changes the drinker.
    virtual void OnFullTilt() = 0;

private:
    engine::Sequence SelectionLoop();
    engine::Sequence Shake();
    engine::Sequence DelayCall();
    void ShowPouringLook();
    void Turn(float degreesPerSecond);
    void FindMouth(glm::vec2 point);
};

}  // namespace game
