#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// The point where a ray from the centre at `angle` leaves the square [-1, 1]².
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

glm::vec2 ToFraction(glm::vec2 square) {
    return (square + 1.0f) * 0.5f;
}

}  // namespace

void FillPolygon(FillMethod method, FillOrigin origin, bool clockwise, float amount,
                 std::vector<glm::vec2>& out) {
    out.clear();
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    auto box = [&](glm::vec2 lo, glm::vec2 hi) {
        out.insert(out.end(), {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
    };
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == FillOrigin::Right)
                box({1 - amount, 0}, {1, 1});
            else
                box({0, 0}, {amount, 1});
            return;
        case FillMethod::Vertical:
            if (origin == FillOrigin::Top)
                box({0, 1 - amount}, {1, 1});
            else
                box({0, 0}, {1, amount});
            return;
        case FillMethod::Radial360:
            break;
    }
    if (amount >= 1) {
        box({0, 0}, {1, 1});
        return;
    }
    // The sweep is measured on the unit square, so each quarter of the amount fills one
    // quarter of the image whatever its proportions.
    const float pi = glm::pi<float>();
    const float start = origin == FillOrigin::Bottom  ? -pi / 2
                        : origin == FillOrigin::Right ? 0.0f
                        : origin == FillOrigin::Top   ? pi / 2
                                                      : pi;
    const float turn = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2 * pi;
    out.push_back({0.5f, 0.5f});
    out.push_back(ToFraction(SquareEdge(start)));
    // The corners passed on the way: every origin points at an edge's middle, so they lie an
    // eighth turn on, then every quarter turn.
    for (float passed = pi / 4; passed < sweep; passed += pi / 2)
        out.push_back(ToFraction(glm::round(SquareEdge(start + turn * passed))));
    out.push_back(ToFraction(SquareEdge(start + turn * sweep)));
}

}  // namespace engine
