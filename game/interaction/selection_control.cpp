#include "game/interaction/selection_control.h"

#include "engine/core/node.h"

namespace game {

void SelectionControl::OnSelect(const glm::vec3& initPos) {
    Selected = true;
    PositionOffset = initPos - GetNode().WorldPosition();
    GetNode().SetParent(nullptr, true);
}

void SelectionControl::UpdateSelectionPos(const glm::vec3& newPos) {
    if (!Selected) return;
    GetNode().SetWorldPosition(newPos - PositionOffset);
}

void SelectionControl::OnDeselect() {
    Selected = false;
}

}  // namespace game
