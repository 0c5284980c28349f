/*
 * Swaps a node's physics layer for this object's lifetime, so the node must outlive it; a negative
 * layer lookup moves nothing.
 */
#include "game/interaction/only_one_layer.h"

namespace game {

OnlyOneLayer::OnlyOneLayer(engine::Node& node)
    : node_(node),
      physics_(node.GetWorld().Service<engine::Physics2D>()),
      savedLayer_(node.Layer()) {
    const int layer = physics_.Layers.NameToLayer("OnlyOne");
    mask_ = engine::PhysicsLayers::MaskOf(layer);
    if (layer >= 0) node_.SetLayer(layer);
}

OnlyOneLayer::~OnlyOneLayer() {
    node_.SetLayer(savedLayer_);
}

}  // namespace game
