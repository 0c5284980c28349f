#pragma once
// The base of props whose state changes while they are held.
#include "game/core/mavu_function.h"

namespace game {

class StateControl : public MavuFunction {};

}  // namespace game
