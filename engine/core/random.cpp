/*
 * Produces a repeatable stream of 32-bit numbers from four words of state, which Seed fills by
 * mixing a 64-bit seed. Both Range overloads take one draw from NextU32 and scale it, though an
 * empty integer range takes none.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    // The mix is one-to-one and x differs between the calls, so a and b cannot both be zero; from
    // an all-zero state NextU32 would return 0 forever.
    uint64_t a = SplitMix(x), b = SplitMix(x);
    state_[0] = uint32_t(a);
    state_[1] = uint32_t(a >> 32);
    state_[2] = uint32_t(b);
    state_[3] = uint32_t(b >> 32);
}

uint32_t Random::NextU32() {
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

float Random::Range(float min, float max) {
    const double unit = double(NextU32()) / double(UINT32_MAX);
    return float(min + (double(max) - min) * unit);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = uint64_t(int64_t(max) - min);
    // The high half of the product picks the offset: for Range(2, 5) the span is 3, and a draw of
    // 0x80000000 gives offset 1, so 3.
    return int(min + int64_t((uint64_t(NextU32()) * span) >> 32));
}

}  // namespace engine
