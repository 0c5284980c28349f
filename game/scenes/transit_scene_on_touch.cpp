/*
 * Turns a tap on the object into a scene change: Start hooks SwitchScene to the node's
 * TouchControl, and SwitchScene plays the exit sound before handing SceneIndex to LoadingCtrl.
 */
#include "game/scenes/transit_scene_on_touch.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/core/sound_manager.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/loading_ctrl.h"

namespace game {

void TransitSceneOnTouch::Start() {
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { SwitchScene(); });
}

void TransitSceneOnTouch::SwitchScene() {
    LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    // Further taps during a running load end here, before the sound, so neither is repeated.
    if (!loading || loading->Loading) return;
    if (SoundManager* sound = SoundManager::Instance.Get())
        sound->PlaySFX(ExitSound, true, GetNode().WorldPosition());
    loading->LoadSceneFromScene(SceneIndex);
}

namespace {
const bool registered = engine::RegisterComponent<TransitSceneOnTouch>(
    "TransitSceneOnTouch",
    [](auto& type) { type.Field("SceneIndex", &TransitSceneOnTouch::SceneIndex); });
}  // namespace

}  // namespace game
