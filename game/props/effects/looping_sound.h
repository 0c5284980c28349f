#pragma once
// A looping effect a prop turns on and off as its state changes: started once while wanted,
// kept at the prop, destroyed when no longer wanted or when the prop goes.
#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class LoopingSound {
public:
    // Plays effect `index` looping at `at` while `on`, else stops it.
    void Set(bool on, int index, const glm::vec3& at, engine::World& world);
    void Stop(engine::World& world);
    bool Playing() const { return bool(loop_); }

private:
    engine::Handle<engine::Node> loop_;
};

}  // namespace game
