/*
 * Walks from a node towards the root and stops at the first enabled group that forbids interaction
 * or shuts out its parents.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/node.h"
#include "engine/ui/ui_kind.h"

namespace engine {

bool GroupsAllowInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        for (const auto& component : n->Components()) {
            if (!(UiKindOf(*component) & UiKind::Group)) continue;
            const auto* group = static_cast<const CanvasGroup*>(component.get());
            if (!group->Enabled()) continue;
            if (!group->Interactable) return false;
            // Stopping waits until the node's remaining groups have been checked too.
            stop = stop || group->IgnoreParentGroups;
        }
        if (stop) return true;
    }
    return true;
}

}  // namespace engine
