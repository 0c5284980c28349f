/*
 * Turns a tap on a house into a scene change and a shake. Start hooks Click to the TouchControl on
 * the same node; Click asks LoadingCtrl for the change and then starts HouseShake, which plays one
 * clip on the island's skeleton and empties the track afterwards.
 */
#include "game/props/island/island_selection_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/loading_ctrl.h"

namespace game {

void IslandSelectionControl::Start() {
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { Click(); });
}

void IslandSelectionControl::Click() {
    LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    if (loading && !loading->Loading) {
        PlayEffect(Sound, true, GetNode().WorldPosition());
        loading->LoadSceneFromScene(SceneIndex);
    }
    StartSequence("HouseShake", HouseShake());
}

engine::Sequence IslandSelectionControl::HouseShake() {
    engine::SkeletonRenderer* island = IslandAnimation.Get();
    engine::AnimationState* state = island ? island->GetAnimationState() : nullptr;
    // Nothing has been changed yet at this point, so leaving needs no clean-up.
    if (HouseAnim.empty() || !state) co_return;
    engine::TrackEntry* shake = state->SetAnimation(ShakeTrack, HouseAnim, false);
    if (!shake) co_return;
    co_await engine::Wait(shake->GetAnimation().Duration);
    // The skeleton may have gone during the wait, so the handle is asked again instead of reusing
    // `state`. The mix time of 0 takes the shake off at once.
    if (engine::SkeletonRenderer* still = IslandAnimation.Get();
        still && still->GetAnimationState())
        still->GetAnimationState()->SetEmptyAnimation(ShakeTrack, 0);
}

namespace {
const bool registered =
    engine::RegisterComponent<IslandSelectionControl>("IslandSelectionControl", [](auto& type) {
        type.Field("SceneIndex", &IslandSelectionControl::SceneIndex)
            .Field("IslandAnimation", &IslandSelectionControl::IslandAnimation)
            .Field("HouseAnim", &IslandSelectionControl::HouseAnim);
    });
}  // namespace

}  // namespace game
