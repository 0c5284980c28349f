#include "engine/platform/window_points.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowPoints, AMousePositionIsScaledToThePicturesPixelsAndFlipped) {
    struct Case {
        glm::vec2 point;
        glm::ivec2 windowPoints, pixels;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {{100, 20}, {1280, 720}, {1280, 720}, {100, 700}},    // one pixel a point
        {{100, 20}, {1280, 720}, {2560, 1440}, {200, 1400}},  // a HiDPI screen, two a point
        {{640, 360}, {1280, 720}, {1920, 1080}, {960, 540}},  // one and a half
        {{0, 0}, {1280, 720}, {2560, 1440}, {0, 1440}},       // the top-left corner
        {{5, 5}, {0, 0}, {640, 360}, {5, 355}},               // a window not measured yet
    };
    for (const Case& c : cases) {
        const glm::vec2 at = WindowPointToScreen(c.point, c.windowPoints, c.pixels);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.pixels.x;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.pixels.x;
    }
}

}  // namespace
}  // namespace engine
