/*
 * Runs one skeleton with its animation state: Load replaces both, Advance moves time and then
 * poses, and Pose applies the animation before recomputing the world transforms, which depend on
 * it.
 */
#include "engine/skeleton/skeleton_player.h"

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_assets.h"

namespace engine {

bool SkeletonPlayer::Load(const std::string& path, const std::string& startingAnimation,
                          bool startingLoop, std::string_view owner) {
    // Both go first, so after an empty path or a failed load Advance and Pose do nothing.
    skeleton_.reset();
    state_.reset();
    if (path.empty()) return false;
    auto asset = SharedSkeletonAsset(path);
    if (!asset) {
        Log::Error("{}: skeleton \"{}\" did not load; it draws nothing", owner, path);
        return false;
    }
    skeleton_ = std::make_unique<Skeleton>(asset->SharedSkeletonData());
    state_ = std::make_unique<AnimationState>(asset);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    return true;
}

void SkeletonPlayer::Advance(float seconds) {
    if (!skeleton_) return;
    state_->Update(seconds);
    Pose();
}

void SkeletonPlayer::Pose() {
    if (!skeleton_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

}  // namespace engine
