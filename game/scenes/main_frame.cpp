#include "game/scenes/main_frame.h"

namespace game {

engine::Handle<Main> Main::Instance;

}  // namespace game
