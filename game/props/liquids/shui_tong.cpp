/*
 * Turns the bucket's tilt into a timed pour. Update adds up the time a full bucket is held close
 * to the vat, and once that is long enough starts Shake, which tips the bucket, hands the water
 * over and rights it again. Shaking keeps a second pour from starting meanwhile, and the active
 * state of the Water node is the record of whether the bucket is full.
 */
#include "game/props/liquids/shui_tong.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/core/global_parameter_helpers.h"
#include "game/interaction/sound_effects.h"
#include "game/props/liquids/shui_gang.h"

namespace game {

engine::Handle<ShuiTong> ShuiTong::Instance;

void ShuiTong::Awake() {
    Instance = this;
}

void ShuiTong::OnDestroy() {
    // Cleared just when it still points here, so a bucket that has since taken Instance in its own
    // Awake keeps it.
    if (Instance.Get() == this) Instance.Reset();
}

void ShuiTong::Update() {
    const ShuiGang* vat = ShuiGang::Instance.Get();
    if (Full() && !Shaking && vat) {
        const glm::vec3 bucket = GetNode().WorldPosition();
        const glm::vec3 water = vat->GetNode().WorldPosition();
        // The height test accepts a bucket from 0 to 1.4 above the vat's position: for a vat at y
        // = 1, between 1 and 2.4.
        if (glm::distance(bucket, water) < VatReach &&
            std::abs(water.y + AboveVat - bucket.y) < AboveVat) {
            Counter += GetWorld().Time().DeltaTime;
            if (Counter >= SecondsOverVat) {
                Shaking = true;
                StartSequence("Shake", Shake());
            }
            return;
        }
    }
    // Reached in each frame without a hold, so the time must build up in one unbroken stretch.
    Counter = 0;
}

void ShuiTong::SetFull(bool full) {
    if (engine::Node* water = Water.Get()) water->SetActive(full);
}

void ShuiTong::OnDisable() {
    // Hiding the bucket has stopped the pour for good; nothing else would clear the flag.
    StopSequence("Shake");
    Shaking = false;
    Counter = 0;
    GetNode().SetLocalEulerZ(0);
}

engine::Sequence ShuiTong::Shake() {
    PlayEffect(PourSound, true, GetNode().WorldPosition());
    engine::Node& bucket = GetNode();
    bucket.SetLocalEulerZ(1);
    // From 1 to 30 degrees at 45 degrees per second takes about 0.64 seconds.
    while (ClampAngle(bucket.LocalEulerZ()) < TipAngle) {
        bucket.SetLocalEulerZ(bucket.LocalEulerZ() + TipSpeed * GetWorld().Time().DeltaTime);
        co_await engine::NextFrame();
    }
    // Filling the vat and emptying the bucket happen with no wait between them, so a pour cut
    // short has either moved the water or left the bucket full.
    if (ShuiGang* vat = ShuiGang::Instance.Get()) vat->FillWaterUp();
    SetFull(false);
    while (ClampAngle(bucket.LocalEulerZ()) < 270) {
        bucket.SetLocalEulerZ(bucket.LocalEulerZ() - TipSpeed * GetWorld().Time().DeltaTime);
        co_await engine::NextFrame();
    }
    Shaking = false;
    bucket.SetLocalEulerZ(0);
}

namespace {
const bool registered = engine::RegisterComponent<ShuiTong>(
    "ShuiTong", [](auto& type) { type.Field("Water", &ShuiTong::Water); });
}  // namespace

}  // namespace game
