#pragma once
// Game time, advanced by the World once per frame.

namespace engine {

struct Time {
    // Seconds the current frame stands for.
    float DeltaTime = 0.0f;
    // Seconds of game time since the world started, at the current frame.
    double Now = 0.0;
    // Frames stepped so far; the first frame is 1.
    long long Frame = 0;
    // The fixed physics step; speeds measured against it use this value.
    static constexpr float FixedDeltaTime = 0.02f;
};

}  // namespace engine
