/*
 * Plays the island's standing animations: Start sets the idle loop and empties three slots, while
 * a sequence begun at every enabling plays a second animation again and again at random intervals.
 * Both ask RoomMotionOn only as they begin. The two play on separate tracks, so clearing the extra
 * leaves the idle loop alone.
 */
#include "game/props/island/island_animation.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/room_motion.h"

namespace game {

engine::SkeletonRenderer* IslandAnimation::Skeleton() const {
    return GetNode().GetComponent<engine::SkeletonRenderer>();
}

void IslandAnimation::Start() {
    engine::SkeletonRenderer* skeleton = Skeleton();
    if (!skeleton || !skeleton->GetAnimationState()) return;
    if (!LoopAnimations.empty() && RoomMotionOn())
        skeleton->GetAnimationState()->SetAnimation(IdleTrack, LoopAnimations[0], true);
    for (std::string_view slot : {BlinkSlot, LaughSlot, StarsSlot})
        skeleton->GetSkeleton()->SetAttachment(slot, "");
}

void IslandAnimation::OnEnable() {
    if (RoomMotionOn()) StartSequence("Feiji", Feiji());
}

engine::Sequence IslandAnimation::Feiji() {
    while (true) {
        engine::SkeletonRenderer* skeleton = Skeleton();
        engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
        // The extra needs a second entry in LoopAnimations; with fewer, the sequence ends here
        // until the next OnEnable.
        if (!state || LoopAnimations.size() < 2) co_return;
        if (engine::TrackEntry* extra = state->SetAnimation(ExtraTrack, LoopAnimations[1], false))
            extra->TimeScale = ExtraTimeScale;
        // The pause counts from the extra's start: at a TimeScale of 0.25 a 3 second clip takes 12
        // seconds, which fits even the shortest pause of 15.
        co_await engine::Wait(GetWorld().Random().Range(ExtraPauseMin, ExtraPauseMax));
        if (engine::SkeletonRenderer* still = Skeleton(); still && still->GetAnimationState())
            still->GetAnimationState()->ClearTrack(ExtraTrack);
    }
}

namespace {
const bool registered = engine::RegisterComponent<IslandAnimation>(
    "IslandAnimation",
    [](auto& type) { type.Field("LoopAnimations", &IslandAnimation::LoopAnimations); });
}  // namespace

}  // namespace game
