/*
 * Checks the tracing of a picture's solid pixels into polygons that colliders can use, and the
 * cache that keeps the results. Masks are drawn by small predicates in pixel space, turned into
 * pictures and traced. The outlines, in world units around the pivot, are then judged by area, by
 * sample points inside and outside, and by the rules for collider paths. Pixel rows count
 * downwards and world y upwards, so expected points are flipped against the masks.
 */
#include "engine/render/outline.h"

#include "engine/render/outline_cache.h"
#include "engine/render/picture_rasterizer.h"
#include "picture_test_support.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <numbers>

namespace engine {
namespace {

using testing::MaskPicture;

// Even-odd containment over every path.
bool Inside(const Outline& outline, glm::vec2 p) {
    bool inside = false;
    for (const OutlinePath& path : outline.Paths) {
        // Starting j at the last point makes the first edge the one that closes the path.
        for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            const glm::vec2 a = path[i], b = path[j];
            // An edge counts only when its ends lie on different sides of p.y. A horizontal edge
            // is thus skipped before the division by b.y - a.y, and a corner exactly at p.y is not
            // counted twice as the line passes through it.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// Keeps the sign, so a clockwise path gives a negative area and fails the comparisons below.
float Area(const OutlinePath& path) {
    return SignedDoubleArea(path) / 2;
}

int PointCount(const Outline& outline) {
    int count = 0;
    for (const OutlinePath& path : outline.Paths) count += int(path.size());
    return count;
}

// What every outline must be for a collider.
void ExpectColliderReady(const Outline& outline, const OutlineOptions& options) {
    // The budget is for the whole outline, not for each path.
    EXPECT_LE(PointCount(outline), options.MaxPoints);
    for (const OutlinePath& path : outline.Paths) {
        EXPECT_GE(path.size(), 3u);
        EXPECT_GT(SignedDoubleArea(path), 0) << "not counter-clockwise";
        EXPECT_TRUE(IsSimplePolygon(path));
    }
}

using Shape = std::function<bool(double x, double y)>;

Shape Disc(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; };
}
Shape Rect(double x0, double y0, double x1, double y1) {
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}
Shape Union(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}
Shape Minus(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

// To get a world point from a pixel, take the centre away, divide by 100 and flip y. In the 100 x
// 100 L shape, pixel (80, 75) in the foot becomes (0.3, -0.25).
struct OutlineCase {
    std::string Name;
    int Width, Height;  // pixels at 100 per unit, so 1 px = 0.01 units
    Shape Solid;
    std::vector<float> PathAreas;    // world units², largest first
    std::vector<glm::vec2> In, Out;  // world points around the centre pivot, y up
};

TEST(TraceOutline, FollowsShapesWithinTolerance) {
    const float pi = std::numbers::pi_v<float>;
    const std::vector<OutlineCase> cases = {
        {"circle",
         128,
         128,
         Disc(64, 64, 50),
         {pi * 0.25f},
         {{0, 0}, {0.46f, 0}, {0, -0.46f}},
         {{0.54f, 0}, {0.37f, 0.37f}, {-0.6f, 0.6f}}},
        {"rectangle",
         100,
         60,
         Rect(10, 10, 90, 50),
         {0.8f * 0.4f},
         {{0, 0}, {0.38f, 0.18f}},
         {{0.42f, 0}, {0, 0.22f}}},
        // An L: a tall arm on the left and a foot along the bottom.
        {"L shape",
         100,
         100,
         Union(Rect(10, 10, 40, 90), Rect(10, 60, 90, 90)),
         {0.3f * 0.8f + 0.5f * 0.3f},
         {{-0.25f, 0.3f}, {0.3f, -0.25f}},
         {{0.2f, 0.2f}, {0.45f, 0.45f}}},
        {"two islands",
         200,
         100,
         Union(Disc(50, 50, 40), Disc(150, 50, 30)),
         {pi * 0.16f, pi * 0.09f},
         {{-0.5f, 0}, {0.5f, 0}},
         {{0, 0}, {0.5f, 0.35f}}},
        // A ring is outlined as a disc, and a dot inside its hole adds nothing.
        {"ring with a dot",
         120,
         120,
         Union(Minus(Disc(60, 60, 50), Disc(60, 60, 30)), Disc(60, 60, 5)),
         {pi * 0.25f},
         {{0, 0}, {0.2f, 0}, {0.45f, 0}},
         {{0.55f, 0}}},
        // A speck far smaller than the main shape is not worth a path.
        {"disc and speck",
         120,
         120,
         Union(Disc(50, 60, 40), Rect(110, 5, 112, 7)),
         {pi * 0.16f},
         {{-0.1f, 0}},
         {{0.51f, 0.54f}}},
        {"all solid",
         50,
         40,
         Rect(0, 0, 50, 40),
         {0.5f * 0.4f},
         {{0, 0}, {0.24f, 0.19f}},
         {{0.26f, 0}}},
    };
    const OutlineOptions options;
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outline outline = TraceOutline(MaskPicture(c.Width, c.Height, 100, c.Solid), options);
        ExpectColliderReady(outline, options);
        // An assert, because the loop below pairs paths with expected areas by index. The pairing
        // relies on paths coming largest first.
        ASSERT_EQ(outline.Paths.size(), c.PathAreas.size());
        for (std::size_t i = 0; i < c.PathAreas.size(); ++i) {
            EXPECT_NEAR(Area(outline.Paths[i]), c.PathAreas[i], c.PathAreas[i] * 0.03f) << i;
        }
        for (glm::vec2 p : c.In) EXPECT_TRUE(Inside(outline, p)) << p.x << "," << p.y;
        for (glm::vec2 p : c.Out) EXPECT_FALSE(Inside(outline, p)) << p.x << "," << p.y;
    }
}

TEST(TraceOutline, CircleStaysWithinToleranceOfItsEdge) {
    const OutlineOptions options;
    const Outline outline = TraceOutline(MaskPicture(128, 128, 100, Disc(64, 64, 50)), options);
    ASSERT_EQ(outline.Paths.size(), 1u);
    const OutlinePath& path = outline.Paths[0];
    EXPECT_GE(path.size(), 12u);
    const float pixel = 0.01f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const glm::vec2 mid = (path[i] + path[(i + 1) % path.size()]) / 2.0f;
        EXPECT_NEAR(glm::length(path[i]), 0.5f, pixel);
        // The middle of a chord lies inside the circle, so the allowed band is one-sided: from 0.5
        // - Tolerance up to 0.5, with a pixel to spare at both ends. Centring on half the
        // tolerance expresses that with a single margin.
        EXPECT_NEAR(glm::length(mid), 0.5f - options.Tolerance / 2, options.Tolerance / 2 + pixel);
    }
    // Straight edges need no more than their corners.
    const Outline box = TraceOutline(MaskPicture(100, 60, 100, Rect(10, 10, 90, 50)));
    ASSERT_EQ(box.Paths.size(), 1u);
    // Four corners are enough; two more are allowed for the tracer's choice of points.
    EXPECT_LE(box.Paths[0].size(), 6u);
}

// Shapes with far more detail than the budget can hold. Simplifying them hard tends to make edges
// cross, so each result is checked for simple paths as well as for its point count.
TEST(TraceOutline, HardShapesStaySimpleWithinAnyBudget) {
    const Shape star = [](double x, double y) {
        const double angle = std::atan2(y - 128, x - 128), r = std::hypot(x - 128, y - 128);
        // The radius swings between 20 and 120 pixels, forty times around.
        return r < 70 + 50 * std::cos(angle * 40);
    };
    const Shape comb = [](double x, double y) {
        // A solid bar with teeth 3 pixels wide, one every 8 pixels, standing on it.
        return (y > 200 && y < 240 && x > 10 && x < 246) ||
               (y > 20 && y <= 200 && x > 10 && x < 246 && int(x) % 8 < 3);
    };
    const Shape spiral = [](double x, double y) {
        const double r = std::hypot(x - 128, y - 128), angle = std::atan2(y - 128, x - 128);
        // The arm moves out 24 pixels per turn, the same as the fmod period, so the jump of atan2
        // from pi to -pi leaves no seam. Adding 240, ten whole periods, keeps the argument
        // positive, as fmod would otherwise return negative values.
        const double turn = std::fmod(r - angle / (2 * std::numbers::pi) * 24 + 240, 24.0);
        return r < 120 && turn < 10;
    };
    const Shape speckled = [](double x, double y) {
        // The division makes all pixels of a 6 x 6 cell share one hash. Its top four bits give 0
        // to 15, and values below 9 are solid, which is a little over half of the cells.
        unsigned h = unsigned(int(x) / 6 * 7919 + int(y) / 6 * 104729);
        h = (h ^ (h >> 13)) * 2654435761u;
        return (h >> 28) < 9;
    };
    for (const auto& [name, shape] : std::vector<std::pair<std::string, Shape>>{
             {"star", star}, {"comb", comb}, {"spiral", spiral}, {"speckled", speckled}}) {
        const Picture picture = MaskPicture(256, 256, 100, shape);
        // With a budget of 3 there is room for just one triangle, since a path needs three points.
        for (int maxPoints : {3, 8, 16, 48, 200}) {
            SCOPED_TRACE(name + " with " + std::to_string(maxPoints) + " points");
            OutlineOptions options;
            options.MaxPoints = maxPoints;
            const Outline outline = TraceOutline(picture, options);
            // Without this, an outline that dropped every path would pass the checks below.
            EXPECT_FALSE(outline.Paths.empty());
            ExpectColliderReady(outline, options);
        }
    }
}

TEST(TraceOutline, AnEmptyPictureFallsBackToItsBox) {
    Picture empty = MaskPicture(80, 40, 100, [](double, double) { return false; });
    empty.Pivot = {0.5f, 0.0f};  // standing on its foot
    const Outline outline = TraceOutline(empty);
    // Paths stays empty so that callers can tell nothing was traced; only ColliderPaths() supplies
    // the box. At 100 pixels per unit that is 0.8 x 0.4, with its bottom edge on the pivot.
    EXPECT_TRUE(outline.Paths.empty());
    const std::vector<glm::vec2> box = {{-0.4f, 0}, {0.4f, 0}, {0.4f, 0.4f}, {-0.4f, 0.4f}};
    ASSERT_EQ(outline.ColliderPaths().size(), 1u);
    EXPECT_EQ(outline.ColliderPaths()[0], box);
    EXPECT_GT(SignedDoubleArea(box), 0);
    EXPECT_TRUE(TraceOutline(Picture{}).Paths.empty());
}

TEST(TraceOutline, PathsAreAroundThePivotWithYUp) {
    // A block in the top-left quarter of the picture, pivot at the bottom-left corner.
    Picture picture = MaskPicture(100, 100, 50, Rect(0, 0, 50, 50));
    picture.Pivot = {0, 0};
    const Outline outline = TraceOutline(picture);
    ASSERT_EQ(outline.Paths.size(), 1u);
    // The picture is 100 / 50 = 2 units on each side, so the block is 1 x 1. Being at the top of
    // the image it must land at y 1 to 2; without the flip it would land at 0 to 1.
    for (glm::vec2 p : outline.Paths[0]) {
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 1.0f + 1e-4f);
        EXPECT_GE(p.y, 1.0f - 1e-4f);
        EXPECT_LE(p.y, 2.0f + 1e-4f);
    }
    EXPECT_NEAR(Area(outline.Paths[0]), 1.0f, 0.02f);
}

TEST(TraceOutline, OutlinesARasterisedSvg) {
    testing::TempDir dir;
    const PictureResult circle =
        SvgRasterizer::Rasterize(testing::CircleSvg, dir / "circle.svg", 720 / 10.8f);
    ASSERT_TRUE(circle.Ok()) << circle.Error;
    const Outline outline = TraceOutline(*circle.Value);
    ExpectColliderReady(outline, {});
    ASSERT_EQ(outline.Paths.size(), 1u);
    EXPECT_NEAR(Area(outline.Paths[0]), std::numbers::pi_v<float> * 0.16f, 0.016f);
}

// The entries depend on both the name and the picture's size. The two pictures show the same disc,
// 0.2 units in radius, at different resolutions, and still get an entry each. The same picture
// under another name must compare unequal, so the comparison is of identity, not of the outlines'
// content.
TEST(OutlineCache, TracesEachSpriteAndSizeOnce) {
    OutlineCache cache;
    const Picture big = MaskPicture(64, 64, 100, Disc(32, 32, 20));
    const Picture small = MaskPicture(32, 32, 50, Disc(16, 16, 10));
    const auto first = cache.Get("Sprites/shirt_folded", big);
    EXPECT_EQ(cache.Get("Sprites/shirt_folded", big), first);
    EXPECT_NE(cache.Get("Sprites/shirt_folded", small), first);
    EXPECT_NE(cache.Get("Sprites/shirt_hung", big), first);
    EXPECT_EQ(cache.Size(), 3u);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
}

}  // namespace
}  // namespace engine
