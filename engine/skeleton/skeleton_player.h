#pragma once
// One posable instance of a skeleton asset and the animation state that plays on it: what every
// drawn skeleton (in the room or on a canvas) owns, loads and advances once per frame.
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class SkeletonPlayer {
public:
    // Loads the asset at content path `path` (once per path for the whole game) and makes a
    // fresh skeleton and state from it; a non-empty `startingAnimation` plays on track 0. A path
    // that does not load is logged naming `owner`, the path and that it draws nothing, and leaves
    // the player empty. Returns whether it is ready.
    bool Load(const std::string& path, const std::string& startingAnimation, bool startingLoop,
              std::string_view owner);
    // True when a skeleton is loaded.
    bool Ready() const { return skeleton_ != nullptr; }

    // The posed skeleton and its state; null until loaded.
    Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* GetAnimationState() const { return state_.get(); }

    // Advances the state by `seconds`, poses the skeleton with it and updates its bones' world
    // transforms. Does nothing while empty.
    void Advance(float seconds);
    // Poses the skeleton from its state as it stands, without advancing it: game code that has
    // just set an animation sees its first pose drawn in the same frame.
    void Pose();

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
