#pragma once
#include <string>
#include <vector>

#include "engine/skeleton/bone_timeline.h"
#include "engine/skeleton/slot_timelines.h"

namespace engine {

// A named set of timelines over Duration seconds. Posing with it is the AnimationState's job.
struct Animation {
    std::string Name;
    float Duration = 0;
    std::vector<BoneTimeline> BoneTimelines;
    std::vector<SlotColorTimeline> ColorTimelines;
    std::vector<SlotAttachmentTimeline> AttachmentTimelines;

    // The animation that keys nothing and lasts 0 s: mixing to it fades a track out.
    static const Animation& Empty();
};

}  // namespace engine
