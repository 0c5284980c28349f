/*
 * Switches the island between day and night and keeps the room's light and the street's sky in
 * step. OnClick, Follow and SetDay all go through Change, which starts the clip, raises Transiting
 * and toggles IsDay; they differ in who lowers Transiting again and who sets the light. A tap
 * fades the light in ColorLerp, Follow only waits the change out, and SetDay finishes both at
 * once.
 */
#include "game/props/island/island_sun_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/all_in_world.h"
#include "game/core/global_parameter.h"
#include "game/interaction/touch_control.h"
#include "game/props/island/island_animation.h"
#include "game/props/toys/sun_control.h"

namespace game {

engine::Handle<IslandSunControl> IslandSunControl::Instance;

namespace {

SunControl* Sky(engine::World& world) {
    const auto suns = AllInWorld<SunControl>(world);
    return suns.empty() ? nullptr : suns.front();
}

// Plain white when there is no GlobalParameter to ask.
glm::vec4 LightOf(bool day) {
    const GlobalParameter* parameters = GlobalParameter::Instance.Get();
    if (!parameters) return glm::vec4(1.0f);
    return day ? parameters->LightColor_Day : parameters->LightColor_Night;
}

}  // namespace

void IslandSunControl::Awake() {
    Instance = this;
}

void IslandSunControl::OnDestroy() {
    // If another sun has taken Instance over in the meantime, it keeps it.
    if (Instance.Get() == this) Instance.Reset();
}

void IslandSunControl::Start() {
    Transiting = false;
    // Start puts the state back to day, so a saved night has to be restored through SetDay after
    // this has run.
    IsDay = true;
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { OnClick(); });
}

void IslandSunControl::OnClick() {
    const SunControl* sky = Sky(GetWorld());
    if (Transiting || (sky && sky->Switching)) return;
    // Change has toggled IsDay by the time it returns, so the light and the sky below are given
    // the new value.
    const float time = Change();
    if (GetNode().ActiveInHierarchy()) {
        StartSequence("ColorLerp", ColorLerp(time));
    } else {
        // No ColorLerp runs in this case, so the flag raised by Change is lowered here.
        Transiting = false;
        GlobalParameter::SetRoomLight(LightOf(IsDay));
    }
    if (SunControl* follower = Sky(GetWorld())) follower->Follow(IsDay);
}

void IslandSunControl::Follow(bool day) {
    if (day == IsDay || Transiting) return;
    StartSequence("WaitTransit", WaitTransit(Change()));
}

void IslandSunControl::SetDay(bool day) {
    if (day == IsDay) return;
    // A fade left running would go on overwriting the light set below. The stopped sequence can no
    // longer lower Transiting either, hence the reset after Change.
    StopAllSequences();
    Change();
    Transiting = false;
    // The change just begun, held at its last pose: played backwards and stopped, it shows
    // its end from the start.
    if (engine::SkeletonRenderer* island = Island.Get(); island && island->GetAnimationState()) {
        // Change has already moved counter on, so the entry it started is one track lower.
        if (engine::TrackEntry* entry = island->GetAnimationState()->GetCurrent(counter - 1)) {
            entry->MixDuration = 0;
            entry->Reverse = true;
            entry->TimeScale = 0;
        }
    }
    GlobalParameter::SetRoomLight(LightOf(IsDay));
}

float IslandSunControl::Change() {
    // The member IslandAnimation hides the type of the same name, so the type is written with its
    // namespace here.
    const game::IslandAnimation* animation = IslandAnimation.Get();
    if (engine::SkeletonRenderer* skeleton = animation ? animation->Skeleton() : nullptr;
        skeleton && skeleton->GetSkeleton())
        skeleton->GetSkeleton()->SetAttachment(IslandAnimation::StarsSlot,
                                               IslandAnimation::StarsSlot);
    Transiting = true;
    float time = 0;
    engine::SkeletonRenderer* island = Island.Get();
    engine::AnimationState* state = island ? island->GetAnimationState() : nullptr;
    // IsDay still holds the old state here: true means the sun is up and has to set.
    if (engine::TrackEntry* entry =
            state ? state->SetAnimation(counter, IsDay ? SunToMoon : MoonToSun, false) : nullptr) {
        // A 2 second clip at a TimeScale of 0.5 lasts 4 seconds. The lower bound keeps a scale of
        // 0 from dividing by zero.
        time = entry->GetAnimation().Duration / std::max(entry->TimeScale, 1e-6f);
        // Once this change has finished, the one before it is covered for good.
        if (counter > FirstTrack) {
            const int previous = counter - 1;
            entry->OnComplete = [state, previous](engine::TrackEntry&) {
                state->ClearTrack(previous);
            };
        }
    }
    // Both move on even when no clip could be played; the returned time is then 0 and the light
    // changes without a fade.
    ++counter;
    IsDay = !IsDay;
    return time;
}

engine::Sequence IslandSunControl::ColorLerp(float time) {
    const float total = time;
    const glm::vec4 target = LightOf(IsDay);
    const glm::vec4 start = GlobalParameter::RoomLight();
    float remaining = time;
    // With a total of 2 seconds and 1.5 remaining, t is 0.25. A time of 0 skips the loop, and with
    // it the division by total.
    while (remaining > 0) {
        const float t = std::clamp((total - remaining) / total, 0.0f, 1.0f);
        GlobalParameter::SetRoomLight(start + (target - start) * t);
        remaining -= GetWorld().Time().DeltaTime;
        co_await engine::NextFrame();
    }
    Transiting = false;
    // The last step of the loop stops short of t = 1, so the exact target is set here.
    GlobalParameter::SetRoomLight(target);
}

engine::Sequence IslandSunControl::WaitTransit(float time) {
    co_await engine::Wait(time);
    Transiting = false;
}

namespace {
const bool registered =
    engine::RegisterComponent<IslandSunControl>("IslandSunControl", [](auto& type) {
        type.Field("Island", &IslandSunControl::Island)
            .Field("SunToMoon", &IslandSunControl::SunToMoon)
            .Field("MoonToSun", &IslandSunControl::MoonToSun)
            .Field("IslandAnimation", &IslandSunControl::IslandAnimation);
    });
}  // namespace

}  // namespace game
