/*
 * Keeps a table of unique layer names, indexed by layer number, and turns names into query masks.
 * Define guards the table; lookups report a missing name as -1, which MaskOf turns into an empty
 * mask.
 */
#include "engine/physics/physics_layers.h"

#include "engine/core/log.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
    names_[0] = "Default";
}

PhysicsLayers::PhysicsLayers(std::initializer_list<std::string_view> names) {
    int index = 0;
    for (std::string_view name : names) {
        // The index advances only on success, so a rejected name leaves no gap: "Default", "A",
        // "A", "B" puts "B" on layer 2.
        if (Define(index, name)) ++index;
    }
}

bool PhysicsLayers::Define(int index, std::string_view name) {
    if (index < 0 || index >= kPhysicsLayerCount) {
        Log::Warning("physics layer \"{}\": index {} is outside 0..{}, not defined", name, index,
                     kPhysicsLayerCount - 1);
        return false;
    }
    if (name.empty()) {
        Log::Warning("physics layer {}: empty name, not defined", index);
        return false;
    }
    for (int other = 0; other < kPhysicsLayerCount; ++other) {
        // The layer's own slot is skipped, so defining it again under the same name succeeds.
        if (other != index && names_[other] == name) {
            Log::Warning("physics layer \"{}\" is already layer {}, not defined again as {}", name,
                         other, index);
            return false;
        }
    }
    names_[index] = std::string(name);
    return true;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    for (int index = 0; index < kPhysicsLayerCount; ++index) {
        // Unnamed layers hold "", so without the empty check an empty name would match the first
        // of them.
        if (!name.empty() && names_[index] == name) return index;
    }
    Log::Warning("physics layer \"{}\" is not defined", name);
    return -1;
}

std::string_view PhysicsLayers::LayerToName(int index) const {
    if (index < 0 || index >= kPhysicsLayerCount) return {};
    return names_[index];
}

uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    // "Default" on 0 and "Base" on 2 give 1 | 4 = 5.
    for (std::string_view name : names) mask |= MaskOf(NameToLayer(name));
    return mask;
}

uint32_t PhysicsLayers::MaskOf(int layer) {
    if (layer < 0 || layer >= kPhysicsLayerCount) return 0;
    return 1u << layer;
}

}  // namespace engine
