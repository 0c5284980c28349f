// Images: fill geometry, slicing by the sprite's border, kept proportions.
#include "engine/ui/ui_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/recording_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_renderer.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

// The area of a polygon drawn as a fan from its first vertex.
float FanArea(const std::vector<glm::vec2>& p) {
    // Absolute values let clockwise and counter-clockwise polygons measure alike, but a fan that
    // folds over itself adds up to more than its shape. Fewer than three points give 0, and
    // writing k + 1 < size avoids the unsigned wrap that size - 1 would have on an empty list.
    float area = 0;
    for (size_t k = 1; k + 1 < p.size(); ++k) {
        const glm::vec2 a = p[k] - p[0], b = p[k + 1] - p[0];
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST(ImageFill, CoversTheShareOfTheImageFromItsOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        // Kept apart from the amount because the two differ once the amount is clamped: 1.5 still
        // covers 1.0.
        float area;
        glm::vec2 lo, hi;  // bounding box, fractions of the image
    };
    using M = FillMethod;
    using O = FillOrigin;
    // Here y grows upward and a pie starts at the middle of its origin's edge. Left, clockwise,
    // 0.125 turns 45 degrees up to the top left corner: a triangle of 0.5 * 0.5 / 2 = 0.125 within
    // x 0..0.5 and y 0.5..1.
    const Case cases[] = {
        {M::Horizontal, O::Left, true, 0.3f, 0.3f, {0, 0}, {0.3f, 1}},
        {M::Horizontal, O::Right, true, 0.3f, 0.3f, {0.7f, 0}, {1, 1}},
        {M::Vertical, O::Bottom, true, 0.25f, 0.25f, {0, 0}, {1, 0.25f}},
        {M::Vertical, O::Top, true, 0.6f, 0.6f, {0, 0.4f}, {1, 1}},
        // Pies: every quarter of the amount fills one quarter of the image.
        {M::Radial360, O::Bottom, true, 0.25f, 0.25f, {0, 0}, {0.5f, 0.5f}},
        {M::Radial360, O::Bottom, false, 0.25f, 0.25f, {0.5f, 0}, {1, 0.5f}},
        {M::Radial360, O::Top, true, 0.5f, 0.5f, {0.5f, 0}, {1, 1}},
        {M::Radial360, O::Left, true, 0.125f, 0.125f, {0, 0.5f}, {0.5f, 1}},
        {M::Radial360, O::Right, false, 0.75f, 0.75f, {0, 0}, {1, 1}},
        {M::Radial360, O::Bottom, true, 0.875f, 0.875f, {0, 0}, {1, 1}},
        {M::Radial360, O::Bottom, true, 1.0f, 1.0f, {0, 0}, {1, 1}},
        {M::Radial360, O::Top, true, 1.5f, 1.0f, {0, 0}, {1, 1}},  // clamped
    };
    std::vector<glm::vec2> polygon;
    for (const Case& c : cases) {
        const std::string what = "method " + std::to_string(int(c.method)) + " origin " +
                                 std::to_string(int(c.origin)) + " amount " +
                                 std::to_string(c.amount) + (c.clockwise ? " cw" : " ccw");
        FillPolygon(c.method, c.origin, c.clockwise, c.amount, polygon);
        ASSERT_GE(polygon.size(), 3u) << what;
        EXPECT_NEAR(FanArea(polygon), c.area, 1e-4f) << what;
        // Starts inside out, so the first point sets both corners. A point outside 0..1 still
        // widens the box and fails the checks below.
        glm::vec2 lo(1), hi(0);
        for (glm::vec2 p : polygon) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        EXPECT_NEAR(lo.x, c.lo.x, 1e-4f) << what;
        EXPECT_NEAR(lo.y, c.lo.y, 1e-4f) << what;
        EXPECT_NEAR(hi.x, c.hi.x, 1e-4f) << what;
        EXPECT_NEAR(hi.y, c.hi.y, 1e-4f) << what;
    }
    // The list still holds the last shape when this begins, so an empty result shows that
    // FillPolygon clears it even when there is nothing to fill.
    for (FillMethod method : {M::Horizontal, M::Vertical, M::Radial360}) {
        FillPolygon(method, O::Bottom, true, 0.0f, polygon);
        EXPECT_TRUE(polygon.empty());
        FillPolygon(method, O::Bottom, true, -1.0f, polygon);
        EXPECT_TRUE(polygon.empty());
    }
}

TEST(ImageFill, PieGrowsSteadilyWithTheAmount) {
    std::vector<glm::vec2> polygon;
    float last = 0;
    for (int i = 1; i <= 100; ++i) {
        FillPolygon(FillMethod::Radial360, FillOrigin::Top, true, i / 100.0f, polygon);
        const float area = FanArea(polygon);
        // Strictly greater at each step of 3.6 degrees, so a stall or a jump back shows up, also
        // where the edge passes a corner of the image, as between 12 and 13 percent.
        EXPECT_GT(area, last) << i;
        last = area;
    }
    EXPECT_NEAR(last, 1.0f, 1e-5f);
}

struct UiImageTest : UiFixture {
    // The same size as the canvas, so one canvas unit is one pixel and rect corners can be
    // compared with vertex positions directly.
    RecordingBackend backend{{1920, 1080}};
    DrawList list;

    void SetUp() override {
        UiFixture::SetUp();
        SpriteLibrary& sprites = world.Service<SpriteLibrary>();
        // Texture 3, and twice as wide as it is high; at 100 canvas units per unit of size its
        // native size is 200 x 100.
        sprites.Put("wide", SpriteAsset{3, {2, 1}});
        SpriteAsset frame{4, {1, 1}};
        frame.Border = {0.2f, 0.2f, 0.2f, 0.2f};  // 20 canvas units each side
        sprites.Put("frame", frame);
    }
    void Build() {
        // Emptied first, so that the counts and positions a test reads belong to this pass alone.
        list.Clear();
        world.Service<UiRenderer>().Build(list, backend);
    }
    // Distinct vertex x positions and u coordinates, in order.
    std::vector<float> Xs() const {
        // The set sorts and merges only exactly equal values, so two quads whose shared edge
        // differed by a rounding error would show up as an extra entry.
        std::set<float> xs;
        for (const Vertex& v : list.Vertices) xs.insert(v.Position.x);
        return {xs.begin(), xs.end()};
    }
    std::vector<float> Us() const {
        std::set<float> us;
        for (const Vertex& v : list.Vertices) us.insert(v.Uv.x);
        return {us.begin(), us.end()};
    }
};

TEST_F(UiImageTest, FilledBarCutsThePictureWithTheRect) {
    UiImage* image = Image("bar", {100, 100}, {300, 200});
    image->Sprite = "wide";
    image->Type = UiImage::ImageType::Filled;
    image->FillMethod = FillMethod::Horizontal;
    image->FillAmount = 0.5f;
    Build();
    EXPECT_EQ(Xs(), (std::vector<float>{100, 200}));
    // Half the width shows half the picture, u 0..0.5: the fill cuts the image and does not
    // squeeze it.
    EXPECT_EQ(Us(), (std::vector<float>{0, 0.5f}));
    // Window pixels from the top: the rect's y 100..200 is rows 880..980.
    for (const Vertex& v : list.Vertices) EXPECT_TRUE(v.Position.y == 880 || v.Position.y == 980);
    ASSERT_EQ(list.Batches.size(), 1u);
    EXPECT_EQ(list.Batches[0].Texture, 3u);
    image->FillAmount = 0;
    Build();
    EXPECT_TRUE(list.Vertices.empty());
}

TEST_F(UiImageTest, SlicedImageKeepsItsCornersAndShrinksBordersThatDoNotFit) {
    UiImage* image = Image("panel", {100, 100}, {400, 200});
    image->Sprite = "frame";
    image->Type = UiImage::ImageType::Sliced;
    Build();
    // Three columns by three rows, each piece a quad with four vertices of its own. The 20-unit
    // borders put the inner edges at 100 + 20 and 400 - 20.
    EXPECT_EQ(list.Vertices.size(), 9u * 4);
    EXPECT_EQ(Xs(), (std::vector<float>{100, 120, 380, 400}));
    const std::vector<float> us = Us();
    ASSERT_EQ(us.size(), 4u);
    EXPECT_NEAR(us[1], 0.2f, 1e-6f);
    EXPECT_NEAR(us[2], 0.8f, 1e-6f);
    // 30 units wide: the two 20-unit borders shrink to 15 and meet; no middle column.
    image->Rect()->SizeDelta.x = 30;
    Build();
    const std::vector<float> xs = Xs();
    // Two borders of 20 need 40 units, so each is scaled by 30 / 40 to 15. Widths are compared and
    // not positions, because resizing also moves the left edge.
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_FLOAT_EQ(xs[1] - xs[0], 15);
    EXPECT_FLOAT_EQ(xs[2] - xs[1], 15);
}

TEST_F(UiImageTest, PreservedAspectFitsThePictureByThePivot) {
    UiImage* image = Image("icon", {100, 100}, {200, 200});
    image->Sprite = "wide";
    image->PreserveAspect = true;
    Build();
    ASSERT_EQ(list.Vertices.size(), 4u);
    // A 2:1 picture in a 100 x 100 rect is 100 x 50, centred on y 150, so it spans 125..175.
    // Window rows count from the top, hence 1080 minus y.
    EXPECT_EQ(list.Vertices[0].Position, glm::vec2(100, 1080 - 125));
    EXPECT_EQ(list.Vertices[2].Position, glm::vec2(200, 1080 - 175));
    image->SetNativeSize();
    EXPECT_EQ(image->Rect()->SizeDelta, glm::vec2(200, 100));
}

TEST_F(UiImageTest, ImageWithoutASpriteIsAPlainRectAndAMissingPictureIsNothing) {
    UiImage* image = Image("plain", {0, 0}, {10, 10});
    image->Color = {1, 0, 0, 0.5f};
    Build();
    ASSERT_EQ(list.Batches.size(), 1u);
    // An image with no sprite set uses texture 0 and shows its colour as it is, alpha included.
    EXPECT_EQ(list.Batches[0].Texture, 0u);
    EXPECT_EQ(list.Vertices[0].Color, glm::vec4(1, 0, 0, 0.5f));
    // A name that cannot be loaded must not fall back to the plain rect, which would put a
    // coloured block on the screen.
    image->Sprite = "no/such/picture.svg";
    Build();
    EXPECT_TRUE(list.Vertices.empty());
}

}  // namespace
}  // namespace engine
