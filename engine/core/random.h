#pragma once
// The one seedable random generator (xoshiro128**): the same seed gives the same game on every
// machine, so scripted runs and tests replay exactly.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5EED);
    void Seed(uint64_t seed);

    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, max): the maximum is excluded; returns min when max <= min.
    int Range(int min, int max);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    uint32_t NextU32();

private:
    uint32_t state_[4];
};

}  // namespace engine
