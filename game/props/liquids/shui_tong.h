#pragma once
// The bucket: filled at the well, and held over the vat for a moment it tips and pours its water
// in. One per room, reachable as Instance.
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace game {

class ShuiTong : public engine::Component {
public:
    static engine::Handle<ShuiTong> Instance;
    static constexpr int PourSound = 73;
    static constexpr float VatReach = 2.0f, AboveVat = 0.7f, SecondsOverVat = 0.8f;
    static constexpr float TipAngle = 30.0f, TipSpeed = 45.0f;  // degrees, degrees per second

    // --- authored --------------------------------------------------------------------------
    // The water in the bucket: shown while it is full.
    engine::Handle<engine::Node> Water;

    // --- run time --------------------------------------------------------------------------
    float Counter = 0.0f;  // seconds held over the vat
    bool Shaking = false;

    void Awake() override;
    void OnDestroy() override;
    // Pours into the vat when held over it long enough.
    void Update() override;
    // A pour cut short ends: the bucket stands upright, ready to pour again.
    void OnDisable() override;

    bool Full() const { return Water && Water->ActiveSelf(); }
    // Shows the bucket full or empty at once: as it was left.
    void SetFull(bool full);

private:
    engine::Sequence Shake();
};

}  // namespace game
