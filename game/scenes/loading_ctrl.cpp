#include "game/scenes/loading_ctrl.h"
#include "engine/content/registry.h"

namespace game {

engine::Handle<LoadingCtrl> LoadingCtrl::Instance;

namespace {
const bool registered = engine::RegisterComponent<LoadingCtrl>("LoadingCtrl");
}  // namespace

}  // namespace game
