/*
 * Checks how a 2D transform is built and applied. One test builds it from a position, an angle and
 * a scale; the other takes it from a 3D node matrix and also reads its determinant, largest axis
 * scale and finiteness. Both compare mapped points with results worked out by hand.
 */
#include "engine/physics/transform2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// In the stretch case (1, 1) scales to (2, 3), turns to (-3, 2) and moves to (7, 22). Turning
// first would give (8, 23).
TEST(Transform2D, ScalesThenTurnsThenMoves) {
    struct Case {
        const char* Name;
        float AngleDegrees;
        glm::vec2 Scale;
        glm::vec2 Local;
        glm::vec2 World;  // with the transform at (10, 20)
    } cases[] = {
        {"identity", 0, {1, 1}, {1, 2}, {11, 22}},
        {"quarter turn is exact", 90, {1, 1}, {1, 0}, {10, 21}},
        {"half turn is exact", 180, {1, 1}, {1, 2}, {9, 18}},
        {"negative quarter turn", -90, {1, 1}, {1, 0}, {10, 19}},
        {"full turns wrap", 450, {1, 1}, {1, 0}, {10, 21}},
        {"stretch before the turn", 90, {2, 3}, {1, 1}, {7, 22}},
        {"flip", 0, {-1, 1}, {1, 1}, {9, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Transform2D t = Transform2D::FromPositionAngleScale({10, 20}, c.AngleDegrees, c.Scale);
        EXPECT_EQ(t.Apply(c.Local), c.World);
    }
    // Thirty degrees has no exact float result, so this angle gets a tolerance where the table
    // compares exactly.
    Transform2D turned = Transform2D::FromPositionAngleScale({0, 0}, 30, {1, 1});
    EXPECT_NEAR(turned.Apply({1, 0}).x, std::cos(3.14159265f / 6), 1e-6f);
    EXPECT_NEAR(turned.Apply({1, 0}).y, 0.5f, 1e-6f);
}

TEST(Transform2D, ReadsTheFlatPartOfANodeMatrix) {
    glm::mat4 node = glm::translate(glm::mat4(1.0f), glm::vec3(3, 4, 7));
    node = glm::rotate(node, glm::radians(90.0f), glm::vec3(0, 0, 1));
    node = glm::scale(node, glm::vec3(2, -1, 5));
    Transform2D t = Transform2D::FromMatrix(node);
    // (1, 1) scales to (2, -1), turns to (1, 2) and moves to (4, 6). The determinant is 2 * -1 =
    // -2, negative because of the flip.
    glm::vec2 p = t.Apply({1, 1});
    EXPECT_NEAR(p.x, 4, 1e-5f);
    EXPECT_NEAR(p.y, 6, 1e-5f);
    EXPECT_NEAR(t.Determinant(), -2, 1e-5f);
    EXPECT_NEAR(t.MaxAxisScale(), 2, 1e-5f);
    EXPECT_TRUE(t.IsFinite());
    t.Linear[1].y = NAN;
    EXPECT_FALSE(t.IsFinite());
}

}  // namespace
}  // namespace engine
