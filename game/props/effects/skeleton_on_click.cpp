/*
 * Three tap handlers for skeletons, each hooked in Start through ObjectTouch. They differ in what
 * a tap does while the animation runs: AnimationOnClick3 ignores it as long as its "Clear" call is
 * pending, AnimationOnClickControl starts over, and BearAnimation ignores it until Sleep has run.
 * BearAnimation also shares sleeping_ between its methods: OnClick clears it, Sleep sets it, and
 * Update starts the snore by it.
 */
#include "game/props/effects/skeleton_on_click.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"
#include "game/props/effects/prop_state.h"
#include "game/scenes/loading_ctrl.h"

namespace game {

void AnimationOnClick3::Start() {
    if (TouchControl* touch = ObjectTouch(GetNode())) touch->AddClick(*this, [this] { OnClick(); });
}

void AnimationOnClick3::OnClick() {
    engine::SkeletonRenderer* skeleton = m_SkeletonAnimation.Get();
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (Playing() || !state) return;
    if (engine::Node* shown = ActiveObject.Get()) shown->SetActive(true);
    const engine::TrackEntry* entry = state->SetAnimation(TrackIndex, targetAnimation, false);
    // Leaving here schedules no "Clear", so the next tap can try again.
    if (!entry) return;
    // An index of -1 means no sound.
    if (SFXindex != -1) PlayEffect(SFXindex, true, GetNode().WorldPosition());
    const float duration = entry->GetAnimation().Duration;
    // The pending call doubles as the busy flag that Playing reads, so its delay, the animation's
    // own length, is also how long taps are ignored.
    Invoke("Clear", duration, [this] {
        if (engine::SkeletonRenderer* s = m_SkeletonAnimation.Get())
            s->GetAnimationState()->ClearTrack(TrackIndex);
    });
}

void AnimationOnClickControl::Start() {
    if (TouchControl* touch = ObjectTouch(GetNode())) touch->AddClick(*this, [this] { OnClick(); });
}

void AnimationOnClickControl::OnClick() {
    auto* skeleton = GetNode().GetComponent<engine::SkeletonRenderer>();
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state) return;
    // Empties the track so that nothing of an earlier play remains on it when the animation is set
    // again.
    state->ClearTrack(0);
    state->SetAnimation(0, animationName, false);
}

void BearAnimation::Start() {
    if (TouchControl* touch = ObjectTouch(GetNode())) touch->AddClick(*this, [this] { OnClick(); });
    // The animation state is used unchecked here, so it is reached only after Load has succeeded.
    if (engine::SkeletonRenderer* skeleton = m_Skeleton.Get(); skeleton && skeleton->Load())
        skeleton->GetAnimationState()->SetAnimation(0, Asleep, true);
}

void BearAnimation::Update() {
    // Asked every frame, which covers both the first sleep and each return to it.
    if (!sleeping_ || snore_.Playing()) return;
    const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    // A missing LoadingCtrl counts as finished loading.
    if (loading && loading->Loading) return;
    snore_.Set(true, Snore, GetNode().WorldPosition(), GetWorld());
}

void BearAnimation::OnClick() {
    engine::SkeletonRenderer* skeleton = m_Skeleton.Get();
    // A tap while awake does nothing, so it does not lengthen the three seconds.
    if (!sleeping_ || !skeleton || !skeleton->GetAnimationState()) return;
    // Must be cleared along with stopping the snore, or the next Update would start it again.
    sleeping_ = false;
    snore_.Stop(GetWorld());
    skeleton->GetAnimationState()->SetAnimation(0, Awake, false);
    Invoke("Reset", AwakeTime, [this] { Sleep(); });
}

void BearAnimation::Sleep() {
    // The flag alone brings the snore back, at the next Update.
    sleeping_ = true;
    if (engine::SkeletonRenderer* skeleton = m_Skeleton.Get())
        skeleton->GetAnimationState()->SetAnimation(0, Asleep, true);
}

namespace {
const bool registered = [] {
    engine::RegisterComponent<AnimationOnClick3>("AnimationOnClick3", [](auto& type) {
        type.Field("m_SkeletonAnimation", &AnimationOnClick3::m_SkeletonAnimation)
            .Field("TrackIndex", &AnimationOnClick3::TrackIndex)
            .Field("targetAnimation", &AnimationOnClick3::targetAnimation)
            .Field("ActiveObject", &AnimationOnClick3::ActiveObject)
            .Field("SFXindex", &AnimationOnClick3::SFXindex);
    });
    engine::RegisterComponent<AnimationOnClickControl>("AnimationOnClickControl", [](auto& type) {
        type.Field("animationName", &AnimationOnClickControl::animationName);
    });
    return engine::RegisterComponent<BearAnimation>(
        "BearAnimation", [](auto& type) { type.Field("m_Skeleton", &BearAnimation::m_Skeleton); });
}();
}  // namespace

}  // namespace game
