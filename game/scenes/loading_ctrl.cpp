#include "game/scenes/loading_ctrl.h"

namespace game {

engine::Handle<LoadingCtrl> LoadingCtrl::Instance;

}  // namespace game
