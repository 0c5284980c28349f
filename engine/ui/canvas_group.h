#pragma once
// Fades and switches off a whole UI subtree: its alpha multiplies every graphic below (its own
// node included), and it can make the buttons below not interactable or let presses pass through
// them to whatever lies beneath (other UI, or the room).
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    // Buttons below react to presses.
    bool Interactable = true;
    // Graphics below can be hit by presses.
    bool BlocksRaycasts = true;
    // Groups above this one have no say over the subtree.
    bool IgnoreParentGroups = false;
};

// True when every enabled canvas group from `node` up (to the first that ignores its parents)
// is interactable.
bool GroupsAllowInteraction(const Node& node);

}  // namespace engine
