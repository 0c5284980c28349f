#pragma once
// How many frames the app has drawn and how many it left out because nothing on screen changed.
// Headless runs count the same way, though they rasterise only the frames they keep.
#include "engine/core/world.h"

namespace engine {

class FrameStats : public WorldService {
public:
    explicit FrameStats(World&) {}

    long long Drawn = 0;
    long long Skipped = 0;
};

}  // namespace engine
