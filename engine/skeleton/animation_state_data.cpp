/*
 * Stores fade durations in a map keyed by the addresses of two animations, so lookups during play
 * compare no names.
 */
#include "engine/skeleton/animation_state_data.h"

#include "engine/core/log.h"

namespace engine {

AnimationStateData::AnimationStateData(std::shared_ptr<const SkeletonData> skeletonData)
    : skeletonData_(std::move(skeletonData)) {}

bool AnimationStateData::SetMix(std::string_view from, std::string_view to, float duration) {
    const Animation* fromAnimation = skeletonData_->FindAnimation(from);
    const Animation* toAnimation = skeletonData_->FindAnimation(to);
    // Checks both names before giving up, so one call reports two misspelt names.
    for (auto [animation, name] : {std::pair{fromAnimation, from}, std::pair{toAnimation, to}}) {
        if (animation == nullptr) {
            Log::Error("skeleton {}: no animation \"{}\" for a mix", skeletonData_->Name, name);
        }
    }
    if (fromAnimation == nullptr || toAnimation == nullptr) return false;
    SetMix(*fromAnimation, *toAnimation, duration);
    return true;
}

// Direction matters: a to b and b to a are separate pairs. Setting a pair again replaces its
// duration, and one set to 0 still overrides DefaultMix.
void AnimationStateData::SetMix(const Animation& from, const Animation& to, float duration) {
    mixes_[{&from, &to}] = duration;
}

float AnimationStateData::GetMix(const Animation* from, const Animation& to) const {
    if (from == nullptr) return 0;
    const auto found = mixes_.find({from, &to});
    return found == mixes_.end() ? DefaultMix : found->second;
}

}  // namespace engine
