#pragma once
// Queries against one node's colliders alone: while an OnlyOneLayer lives, the node sits on the
// physics layer "OnlyOne", which holds nothing else, so a query with Mask() sees only it. Moving
// a node between layers is a field change, not a rebuild.
#include <cstdint>

#include "engine/core/node.h"
#include "engine/physics/physics2d.h"

namespace game {

class OnlyOneLayer {
public:
    // Moves `node` onto "OnlyOne" until this ends.
    explicit OnlyOneLayer(engine::Node& node);
    // Puts the node back on its own layer.
    ~OnlyOneLayer();
    OnlyOneLayer(const OnlyOneLayer&) = delete;
    OnlyOneLayer& operator=(const OnlyOneLayer&) = delete;

    // The query mask that sees the node alone.
    uint32_t Mask() const { return mask_; }
    // The physics service to query.
    engine::Physics2D& Physics() const { return physics_; }

private:
    engine::Node& node_;
    engine::Physics2D& physics_;
    int savedLayer_;
    uint32_t mask_;
};

}  // namespace game
