#pragma once
// Every component of a type in the whole world.
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace game {

// Every component of type T in the world, inactive ones included, in tree order.
template <class T>
std::vector<T*> AllInWorld(engine::World& world) {
    std::vector<T*> out;
    for (const auto& root : world.Roots()) root->GetComponentsInChildren(out);
    return out;
}

}  // namespace game
