#include "game/scenes/main_frame.h"
#include "engine/content/registry.h"

namespace game {

engine::Handle<Main> Main::Instance;

namespace {
const bool registered = engine::RegisterComponent<Main>("Main");
}  // namespace

}  // namespace game
