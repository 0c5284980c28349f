#pragma once
// How the game plugs into the app runner: what it builds at start, what it saves at the end.
#include "engine/platform/app_runner.h"

namespace game {

engine::AppGame MakeGame();

}  // namespace game
