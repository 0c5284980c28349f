#pragma once
// The numbers the whole game agrees on, and the small shared helpers on nodes and angles.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/node.h"

namespace game {

struct GameTunables {
    // World z of every interactive object, and the distance at which screen positions are
    // turned into game positions.
    static constexpr int Depth = 50;
    // Seconds in which a carried object catches up with its target.
    static constexpr float ReachTime = 0.05f;
    // Fall acceleration of a released object, world units per second squared.
    static constexpr float Acceleration = 100.0f;
    // The room's floor line: no prop rests lower than this, and one that no base takes falls
    // until its foot is on it.
    static constexpr float FloorLine = 0.1f;
    // Bounds of a character limb's rotation speed.
    static constexpr float MaxLimbSpeed = 50.0f;
    static constexpr float MinLimbSpeed = 1.0f;
};

// Brings an angle into [0, 360]: -10 gives 350, 360 stays 360, 725 gives 5.
float ClampAngle(float angle);

// Sets the node's local scale so that its world scale becomes `globalScale` under any parent.
void SetGlobalScale(engine::Node& node, const glm::vec3& globalScale);

// The T components on `root`, then those on `root` and every node beneath it, inactive nodes
// included, depth-first: the root's own components stand first and again at the head of the
// second run, as the game's module lists expect.
template <class T>
std::vector<T*> GetComponentAndChildren(const engine::Node& root) {
    std::vector<T*> out;
    root.GetComponents(out);
    root.GetComponentsInChildren(out);
    return out;
}

}  // namespace game
