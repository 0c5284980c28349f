/*
 * Runs the drawing of water at the well as one timed sequence. A tap starts GrabWater if something
 * stands on the base; it hides that object, shows the rope's skeleton in its place, plays the way
 * down and the way up, and turns the pail's water on. EndDraw puts everything back, whether the
 * sequence ran through or was cut short, and GettingWater marks the time in between.
 */
#include "game/props/liquids/shui_jing.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"
#include "game/props/liquids/shui_tong.h"

namespace game {
namespace {

// The object first listed on the base, or null.
engine::Node* FirstOn(const BaseControl& base) {
    // Entries whose FindControl has gone are skipped. The object is the node of the MavuObject
    // where one is set, otherwise the FindControl's own node.
    for (const auto& [find, record] : base.Attachments) {
        if (const FindControl* f = find.Get()) {
            const game::MavuObject* object = f->MavuObject.Get();
            return object ? &object->GetNode() : &f->GetNode();
        }
    }
    return nullptr;
}

}  // namespace

void ShuiJIng::Start() {
    if (engine::SkeletonRenderer* rope = SpineShuiTong.Get()) rope->SetEnabled(false);
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { OnClick(); });
}

void ShuiJIng::OnClick() {
    const BaseControl* base = m_Base.Get();
    if (GettingWater || !base || !FirstOn(*base)) return;
    // Raised before the sequence starts, so further taps are ignored until EndDraw lowers it.
    GettingWater = true;
    StartSequence("GrabWater", GrabWater());
}

void ShuiJIng::Play(const std::string& animation) {
    engine::SkeletonRenderer* skeleton = m_SkeletonAnimation.Get();
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state) return;
    // Both clips use track 0; clearing it first leaves no earlier clip for the new one to blend
    // from.
    state->ClearTrack(0);
    state->SetAnimation(0, animation, false);
}

engine::Sequence ShuiJIng::GrabWater() {
    sound_ = PlayEffect(WinchSound, false, GetNode().WorldPosition());
    // Kept in a handle because EndDraw has to show this same object again, even if the base's list
    // has changed by then.
    bucket_ = m_Base ? FirstOn(*m_Base) : nullptr;
    if (engine::Node* bucket = bucket_.Get()) bucket->SetActive(false);
    if (engine::SkeletonRenderer* rope = SpineShuiTong.Get()) rope->SetEnabled(true);
    const ShuiTong* pail = ShuiTong::Instance.Get();
    Play(pail && pail->Full() ? DropWithWater : DropNoWater);
    // The wait is a fixed StepSeconds, not the clip's length, so a longer clip is cut off by the
    // next Play.
    co_await engine::Wait(StepSeconds);
    Play(UpWater);
    co_await engine::Wait(StepSeconds);
    // The pail is looked up again, since it may have gone during the waits. The water appears only
    // here, so a draw cut short adds none.
    if (ShuiTong* full = ShuiTong::Instance.Get(); full && full->Water)
        full->Water->SetActive(true);
    EndDraw();
}

void ShuiJIng::EndDraw() {
    if (engine::SkeletonRenderer* rope = SpineShuiTong.Get()) rope->SetEnabled(false);
    if (engine::Node* bucket = bucket_.Get()) bucket->SetActive(true);
    bucket_.Reset();
    GettingWater = false;
    // The winch sound is ended with the draw instead of being left to play out.
    if (engine::Node* sound = sound_.Get()) GetWorld().Destroy(sound);
    sound_.Reset();
}

void ShuiJIng::OnDisable() {
    // Without this, a well switched off in mid-draw would leave the bucket hidden and GettingWater
    // raised, which blocks later taps.
    if (GettingWater) EndDraw();
}

void ShuiJIng::OnDestroy() {
    // Does nothing if OnDisable has already ended the draw, as EndDraw lowers the flag.
    if (GettingWater) EndDraw();
}

namespace {
const bool registered = engine::RegisterComponent<ShuiJIng>("ShuiJIng", [](auto& type) {
    type.Field("m_Base", &ShuiJIng::m_Base)
        .Field("SpineShuiTong", &ShuiJIng::SpineShuiTong)
        .Field("m_SkeletonAnimation", &ShuiJIng::m_SkeletonAnimation)
        .Field("DropWithWater", &ShuiJIng::DropWithWater)
        .Field("DropNoWater", &ShuiJIng::DropNoWater)
        .Field("UpWater", &ShuiJIng::UpWater);
});
}  // namespace

}  // namespace game
