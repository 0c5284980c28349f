/*
 * Start hooks OnClick to the node's TouchControl, or failing that to its UiButton; with neither,
 * nothing is registered. OnClick needs a loading service that is not busy.
 */
#include "game/scenes/open_scene_start_game.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/ui/ui_button.h"
#include "game/core/sound_manager.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/loading_ctrl.h"

namespace game {

void OpenSceneStartGame::Start() {
    // The button's listener is given no owner, so it carries this handle and does nothing once the
    // component is gone.
    engine::Handle<OpenSceneStartGame> self(this);
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { OnClick(); });
    else if (auto* button = GetNode().GetComponent<engine::UiButton>())
        button->AddClickListener([self] {
            if (self) self->OnClick();
        });
}

void OpenSceneStartGame::OnClick() {
    LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    // Leaving before the sound keeps repeated taps silent.
    if (!loading || loading->Loading) return;
    if (SoundManager* sound = SoundManager::Instance.Get())
        sound->PlaySFX(StartSound, true, GetNode().WorldPosition());
    loading->LoadScene(LoadingCtrl::LongScene);
}

namespace {
const bool registered = engine::RegisterComponent<OpenSceneStartGame>("OpenSceneStartGame");
}  // namespace

}  // namespace game
