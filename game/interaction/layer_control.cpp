#include "game/interaction/layer_control.h"

namespace game {

void LayerControl::ResetLayer(bool selection) {
    ++ResetCount;
}

}  // namespace game
