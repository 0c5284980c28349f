#pragma once
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// Cross-fade durations between the animations of one skeleton asset: a default, and
// durations for particular (from, to) pairs. Shared by the animation states of that asset.
class AnimationStateData {
public:
    // `skeletonData` must not be null.
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> skeletonData);

    // The asset whose animations are mixed.
    const SkeletonData& GetSkeletonData() const { return *skeletonData_; }
    const std::shared_ptr<const SkeletonData>& SharedSkeletonData() const { return skeletonData_; }

    float DefaultMix = 0;  // seconds, for pairs without a duration of their own

    // Sets the cross-fade from `from` to `to`. Unknown names are logged as errors and change
    // nothing; returns whether both were found.
    bool SetMix(std::string_view from, std::string_view to, float duration);
    void SetMix(const Animation& from, const Animation& to, float duration);

    // The cross-fade from `from` to `to`; DefaultMix when the pair has none. With no `from`
    // (an empty track) there is nothing to fade from: 0.
    float GetMix(const Animation* from, const Animation& to) const;

private:
    std::shared_ptr<const SkeletonData> skeletonData_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
};

}  // namespace engine
