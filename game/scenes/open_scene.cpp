#include "game/scenes/open_scene.h"

#include "engine/content/registry.h"
#include "game/scenes/loading_ctrl.h"

namespace game {

void OpenScene::Start() {
    if (LoadingCtrl* loading = LoadingCtrl::Instance.Get())
        loading->CurrentShowingObject = engine::Handle<engine::Node>(&GetNode());
}

namespace {
const bool registered = engine::RegisterComponent<OpenScene>("OpenScene");
}  // namespace

}  // namespace game
