#pragma once
// Shapes and helpers shared by the physics tests.
#include <gtest/gtest.h>

#include <ostream>

#include <glm/vec2.hpp>

#include "engine/physics/physics_world.h"

namespace engine {
inline void PrintTo(const ColliderId& id, std::ostream* os) {
    *os << "collider " << id.Index << ":" << id.Generation;
}
}  // namespace engine

namespace engine::test {

inline Transform2D At(glm::vec2 position, float angleDegrees = 0.0f,
                      glm::vec2 scale = glm::vec2(1.0f)) {
    return Transform2D::FromPositionAngleScale(position, angleDegrees, scale);
}

// A U standing on the x axis, 3 wide and 3 high, with a notch 1 wide from y = 1 up between
// x = 1 and x = 2.
inline PolygonShape UShape() {
    return PolygonShape{{{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}}};
}

// A 4 x 4 square with a 2 x 2 hole in its middle (a second path inside the first).
inline PolygonShape SquareWithHole() {
    return PolygonShape{{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}}};
}

// Two unit squares, at x 0..1 and 2..3, as two separate paths.
inline PolygonShape TwoSquares() {
    return PolygonShape{{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{2, 0}, {3, 0}, {3, 1}, {2, 1}}}};
}

// A collider description without the field-by-field braces.
inline ColliderDef Def(ColliderShape shape, Transform2D transform = {}, int layer = 0) {
    ColliderDef def;
    def.Shape = std::move(shape);
    def.Transform = transform;
    def.Layer = layer;
    return def;
}

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of (" << actual.x << ", " << actual.y << ")";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of (" << actual.x << ", " << actual.y << ")";
}

// A world that checks its own bookkeeping after every test.
class PhysicsWorldTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(world_.Validate(), ""); }

    ColliderId Add(ColliderShape shape, Transform2D transform = {}, int layer = 0) {
        return world_.CreateCollider(Def(std::move(shape), transform, layer));
    }

    PhysicsWorld world_;
};

}  // namespace engine::test
