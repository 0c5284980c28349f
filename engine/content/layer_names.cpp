/*
 * Keeps one table of layer names for the whole process and guards it with its own mutex. The table
 * starts with the game's names, and Define can replace them or name further slots. An empty string
 * marks a slot without a name.
 */
#include "engine/content/layer_names.h"

#include <array>
#include <mutex>

#include "engine/core/log.h"
#include "engine/physics/physics_layers.h"

namespace engine {
namespace {

struct Table {
    std::mutex Mutex;
    std::array<std::string, LayerNames::kCount> Names;
    Table() {
        for (size_t i = 0; i < std::size(kGameLayerNames); ++i) Names[i] = std::string(kGameLayerNames[i]);
    }
};

Table& Layers() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static Table table;
    return table;
}

}  // namespace

void LayerNames::Define(std::string name, int index) {
    if (index < 0 || index >= kCount) {
        Log::Error("layers: cannot name layer {} '{}': layers are 0 to {}", index, name,
                   kCount - 1);
        return;
    }
    Table& table = Layers();
    std::lock_guard lock(table.Mutex);
    table.Names[size_t(index)] = std::move(name);
}

int LayerNames::Find(std::string_view name) {
    Table& table = Layers();
    std::lock_guard lock(table.Mutex);
    for (size_t i = 0; i < table.Names.size(); ++i) {
        // Without the test for an empty name, a search for "" would match the first unnamed slot.
        // When two layers share a name, the lower index wins.
        if (!name.empty() && table.Names[i] == name) return int(i);
    }
    return -1;
}

std::string LayerNames::NameOf(int index) {
    if (index < 0 || index >= kCount) return {};
    Table& table = Layers();
    std::lock_guard lock(table.Mutex);
    // Returned as a copy, since Define may replace the entry once the lock is released.
    return table.Names[size_t(index)];
}

}  // namespace engine
