/*
 * Start gives the loading service a node to hold as the one now showing, queues the looping
 * animation on track 0 and starts an endless sequence that replays a second animation on track 1.
 * Both look up the animation state through State at each use, so without a skeleton the animation
 * calls are skipped.
 */
#include "game/scenes/open_scene.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_skeleton_graphic.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/main_frame.h"

namespace game {

engine::AnimationState* OpenScene::State() const {
    const auto* skeleton = GetNode().GetComponent<engine::UiSkeletonGraphic>();
    return skeleton ? skeleton->GetAnimationState() : nullptr;
}

void OpenScene::Start() {
    if (LoadingCtrl* loading = LoadingCtrl::Instance.Get()) {
        const Main* main = Main::Instance.Get();
        loading->CurrentShowingObject = main && main->OpeningAnimation
                                            ? main->OpeningAnimation
                                            : engine::Handle<engine::Node>(&GetNode());
    }
    // Queued behind whatever track 0 already plays, where SetAnimation would cut it off.
    if (engine::AnimationState* state = State()) state->AddAnimation(0, Loop, true, 0);
    StartSequence("Flights", Flights());
}

engine::Sequence OpenScene::Flights() {
    for (;;) {
        if (engine::AnimationState* state = State()) state->SetAnimation(1, Feiji1, false);
        // The gap runs from the start of the animation, not from its end.
        co_await engine::Wait(GetWorld().Random().Range(MinFlightGap, MaxFlightGap));
        if (engine::AnimationState* state = State()) state->ClearTrack(1);
    }
}

namespace {
const bool registered = engine::RegisterComponent<OpenScene>("OpenScene", [](auto& type) {
    type.Field("Loop", &OpenScene::Loop).Field("Feiji1", &OpenScene::Feiji1);
});
}  // namespace

}  // namespace game
