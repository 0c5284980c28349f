#pragma once
// Names for the 32 physics layers and the masks that queries take. A collider sits on one layer
// (an index); a query names the layers it looks at as a mask with one bit per layer.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kPhysicsLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// The game's physics layers, in order from layer 0: what every world and every content file
// knows by name. "OnlyOne" is kept empty, for queries against one collider moved onto it;
// "WaterDrop" holds the openings of cups and the water that dissolves candy.
inline constexpr std::string_view kGameLayerNames[] = {"Default", "Selection", "Base", "OnlyOne",
                                                       "WaterDrop"};

class PhysicsLayers {
public:
    // Only "Default", on layer 0.
    PhysicsLayers();

    // The names in order on layers 0, 1, 2, ...; the first should be "Default". More than 32
    // names, an empty name or a repeated one is logged and left out.
    PhysicsLayers(std::initializer_list<std::string_view> names);

    // Names layer `index`, replacing its old name. Returns false, and logs why, when the index
    // is outside 0..31 or the name is empty or already names another layer.
    bool Define(int index, std::string_view name);

    // The index of the named layer; -1, logged, when no layer has that name.
    int NameToLayer(std::string_view name) const;

    // The name of layer `index`; "" when it has none or the index is outside 0..31.
    std::string_view LayerToName(int index) const;

    // The mask of the named layers. Unknown names add nothing and are logged.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    // The mask of one layer index; 0 outside 0..31.
    static uint32_t MaskOf(int layer);

private:
    std::array<std::string, kPhysicsLayerCount> names_;  // "" = unnamed
};

}  // namespace engine
