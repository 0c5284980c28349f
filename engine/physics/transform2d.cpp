/*
 * Builds affine maps from a position, angle and scale or from a 3D matrix, and measures them.
 * Everything is read straight from the stored entries: the two columns of Linear carry rotation,
 * scale, shear and flips together, so no separate angle or scale is kept.
 */
#include "engine/physics/transform2d.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Exact sine and cosine for quarter turns, so that axis-aligned rooms stay on exact coordinates.
void SinCosDegrees(float degrees, float& s, float& c) {
    float quarter = std::fmod(degrees, 90.0f);
    if (quarter == 0.0f && std::isfinite(degrees)) {
        // fmod keeps the sign, so a negative angle needs shifting: -90 gives turn -1, which
        // becomes 3, and the tables yield sine -1 and cosine 0.
        int turn = int(std::fmod(degrees / 90.0f, 4.0f));
        if (turn < 0) turn += 4;
        static constexpr float kSin[4] = {0.0f, 1.0f, 0.0f, -1.0f};
        static constexpr float kCos[4] = {1.0f, 0.0f, -1.0f, 0.0f};
        s = kSin[turn];
        c = kCos[turn];
        return;
    }
    // An angle that is not finite also ends here and yields NaN, which IsFinite reports.
    double radians = double(degrees) * (3.14159265358979323846 / 180.0);
    s = float(std::sin(radians));
    c = float(std::cos(radians));
}

}  // namespace

Transform2D Transform2D::FromPositionAngleScale(glm::vec2 position, float angleDegrees,
                                                glm::vec2 scale) {
    float s = 0.0f;
    float c = 1.0f;
    SinCosDegrees(angleDegrees, s, c);
    Transform2D t;
    t.Linear[0] = glm::vec2(c, s) * scale.x;
    t.Linear[1] = glm::vec2(-s, c) * scale.y;
    t.Translation = position;
    return t;
}

Transform2D Transform2D::FromMatrix(const glm::mat4& world) {
    Transform2D t;
    t.Linear[0] = glm::vec2(world[0]);
    t.Linear[1] = glm::vec2(world[1]);
    t.Translation = glm::vec2(world[3]);
    return t;
}

float Transform2D::MaxAxisScale() const {
    return std::max(glm::length(Linear[0]), glm::length(Linear[1]));
}

float Transform2D::Determinant() const {
    // The signed area of the mapped unit square: a scale of (-2, 3) gives -6.
    return Linear[0].x * Linear[1].y - Linear[1].x * Linear[0].y;
}

bool Transform2D::IsFinite() const {
    return std::isfinite(Linear[0].x) && std::isfinite(Linear[0].y) && std::isfinite(Linear[1].x) &&
           std::isfinite(Linear[1].y) && std::isfinite(Translation.x) &&
           std::isfinite(Translation.y);
}

}  // namespace engine
