#pragma once
// Skeleton assets by content path, read once for the whole game and shared by every renderer.
#include <memory>
#include <string>

#include "engine/skeleton/animation_state_data.h"

namespace engine {

// The asset at `path` (relative to the content folder); null when it does not load (the reason
// was logged when it was read; a failed path stays failed).
std::shared_ptr<const AnimationStateData> SharedSkeletonAsset(const std::string& path);

}  // namespace engine
