#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// Index of the last key whose time is at or before `time`; -1 before the first key. `times`
// ascends.
int FindKey(const std::vector<float>& times, float time);

// How a timeline's value travels from each key to the next: straight (linear), holding the key
// until the next one (stepped), or along a cubic bezier whose control points (x1, y1) and
// (x2, y2) are given as fractions of the time and of the change between the two keys.
class KeyCurves {
public:
    void AddLinear();
    void AddStepped();
    // x1 and x2 must lie in 0..1, so that the curve moves forward in time.
    void AddBezier(float x1, float y1, float x2, float y2);

    // Number of keys described.
    size_t Size() const { return curves_.size(); }

    // Share (0 at the key, 1 at the next) of the change from key `key` to the next one, at share
    // `t` (0..1) of the time between them.
    float Ease(size_t key, float t) const;

private:
    static constexpr uint32_t Linear = 0, Stepped = 1, FirstBezier = 2;
    static constexpr int BezierSamples = 16;  // points along each curve, after its start
    std::vector<uint32_t> curves_;    // Linear, Stepped, or FirstBezier + index into samples_
    std::vector<glm::vec2> samples_;  // (time share, value share), ascending in time share
};

}  // namespace engine
