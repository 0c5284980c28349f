/*
 * Turns an OpenControl's opening and closing events into skeleton animation and handles the
 * shelves meanwhile. Open and Close each cancel the other's pending finish, start the animation,
 * put back shelves left over from an interrupted move and take the shelves out again. They then
 * finish at once or through a delayed sequence. BaseSaves carries the shelves from TakeBases to
 * PutBasesBack, which empties it.
 */
#include "game/props/stateful/open_animation_control.h"

#include "engine/content/registry.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/interaction/base_control.h"
#include "game/interaction/open_control.h"

namespace game {

void OpenAnimationControl::Start() {
    Oc = GetNode().GetComponent<OpenControl>();
    OpenControl* oc = Oc.Get();
    if (!oc) return;
    oc->OnOpening.Add(*this, [this] { Open(); });
    oc->OnClosing.Add(*this, [this] { Close(); });
    // The container closed itself when it started. The doors' setup pose is shut, so the room
    // opens with them shut and what is inside put away at once, without a closing to watch.
    FinishClose(true);
}

float OpenAnimationControl::OpenDuration() const {
    const engine::SkeletonRenderer* skeleton = SkeletonAnimation.Get();
    // A speed of zero or less has no usable duration and would spoil the division below, so it
    // counts as 0 seconds.
    if (!skeleton || !skeleton->GetSkeleton() || AnimationSpeed <= 0) return 0.0f;
    const engine::Animation* open = skeleton->GetSkeleton()->Data().FindAnimation(OpenAnimation);
    // A 1.5 s animation at speed 2 gives 0.75 s.
    return open ? open->Duration / AnimationSpeed : 0.0f;
}

void OpenAnimationControl::Play(const std::string& name, bool reverse) {
    engine::SkeletonRenderer* skeleton = SkeletonAnimation.Get();
    if (!skeleton || !skeleton->GetAnimationState()) return;
    if (engine::TrackEntry* entry =
            skeleton->GetAnimationState()->SetAnimation(TrackIndex, name, false)) {
        entry->Reverse = reverse;
        entry->TimeScale = AnimationSpeed;
    }
}

void OpenAnimationControl::Open() {
    // A close still waiting to finish would hide the shelves in the middle of this opening.
    StopSequence("InvokeClose");
    Play(OpenAnimation, false);
    // Shelves still saved from an unfinished closing return to the open look first. TakeBases
    // searches only that look's children, so it would miss them otherwise.
    FinishOpen(false);
    TakeBases(true);
    if (DelayOpen) {
        // A 0.75 s animation with an offset of 0.25 finishes after 1 s.
        StartSequence("InvokeOpen", InvokeOpen(OpenDuration() + OpenTimerOffset));
    } else {
        FinishOpen(true);
    }
}

void OpenAnimationControl::Close() {
    // An opening still waiting to finish would show the shelves and the extra objects after the
    // doors have begun to shut.
    StopSequence("InvokeOpen");
    if (CloseAnimation.empty()) {
        Play(OpenAnimation, true);
    } else {
        Play(CloseAnimation, false);
    }
    FinishClose(false);
    TakeBases(false);
    if (DelayClose) {
        // The wait is measured on the opening animation even when CloseAnimation plays. At speed
        // 1, a 1 s opening and a 1.4 s closing need a CloseDelayOffset of 0.4 to end together.
        StartSequence("InvokeClose", InvokeClose(OpenDuration() + CloseDelayOffset));
    } else {
        FinishClose(true);
    }
}

void OpenAnimationControl::TakeBases(bool hide) {
    const OpenControl* oc = Oc.Get();
    engine::Node* look = oc ? oc->OpenObj.Get() : nullptr;
    if (!look) return;
    // Goes backwards because SetParent takes the child out of this list, which moves the later
    // ones down by one.
    for (size_t i = look->ChildCount(); i-- > 0;) {
        engine::Node* child = look->Children()[i].get();
        if (!child->GetComponent<BaseControl>()) continue;
        child->SetParent(&GetNode(), true);
        BaseSaves.emplace_back(child);
        if (hide) child->SetActive(false);
    }
}

void OpenAnimationControl::PutBasesBack(bool active) {
    const OpenControl* oc = Oc.Get();
    engine::Node* look = oc ? oc->OpenObj.Get() : nullptr;
    for (const auto& saved : BaseSaves) {
        engine::Node* node = saved.Get();
        if (!node) continue;
        // Without an open look the shelf stays under this node, but it still gets its active
        // state.
        if (look) node->SetParent(look, true);
        node->SetActive(active);
    }
    BaseSaves.clear();
}

void OpenAnimationControl::FinishOpen(bool invoke) {
    PutBasesBack(true);
    // Without invoke only the shelves return; the extra objects wait for the call that really ends
    // the move.
    if (!invoke) return;
    for (const auto& object : AdditionalObjects) {
        if (engine::Node* node = object.Get()) node->SetActive(true);
    }
}

void OpenAnimationControl::FinishClose(bool invoke) {
    PutBasesBack(false);
    if (!invoke) return;
    for (const auto& object : AdditionalObjects) {
        if (engine::Node* node = object.Get()) node->SetActive(false);
    }
}

engine::Sequence OpenAnimationControl::InvokeOpen(float timer) {
    // StopSequence can end the sequence during this wait. The shelves then stay in BaseSaves until
    // the next FinishOpen or FinishClose.
    co_await engine::Wait(timer);
    FinishOpen(true);
}

engine::Sequence OpenAnimationControl::InvokeClose(float timer) {
    co_await engine::Wait(timer);
    FinishClose(true);
}

namespace {
const bool registered =
    engine::RegisterComponent<OpenAnimationControl>("OpenAnimationControl", [](auto& type) {
        type.Field("SkeletonAnimation", &OpenAnimationControl::SkeletonAnimation)
            .Field("TrackIndex", &OpenAnimationControl::TrackIndex)
            .Field("OpenAnimation", &OpenAnimationControl::OpenAnimation)
            .Field("CloseAnimation", &OpenAnimationControl::CloseAnimation)
            .Field("AnimationSpeed", &OpenAnimationControl::AnimationSpeed)
            .Field("DelayOpen", &OpenAnimationControl::DelayOpen)
            .Field("DelayClose", &OpenAnimationControl::DelayClose)
            .Field("OpenTimerOffset", &OpenAnimationControl::OpenTimerOffset)
            .Field("CloseDelayOffset", &OpenAnimationControl::CloseDelayOffset)
            .Field("AdditionalObjects", &OpenAnimationControl::AdditionalObjects);
    });
}  // namespace

}  // namespace game
