#pragma once
// Physics layers by name, so content can write "layer": "Selection". It starts with the game's
// layers (kGameLayerNames in engine/physics/physics_layers.h).
#include <string>
#include <string_view>

namespace engine {

class LayerNames {
public:
    static constexpr int kCount = 32;

    // Names layer `index` (0 to 31); a new name for an index replaces the old one.
    static void Define(std::string name, int index);
    // The layer called `name`, or -1.
    static int Find(std::string_view name);
    // The name of layer `index`, or "" when it has none.
    static std::string NameOf(int index);
};

}  // namespace engine
