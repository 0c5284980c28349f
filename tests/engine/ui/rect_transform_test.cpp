// Rect transforms: anchors, pivots, sizes and the canvas's scale to the screen.
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

// The rect's screen box (min and max corners).
UiRect ScreenRect(const RectTransform& rect) {
    // A turned rect's first corner need not be its lowest one, so the box is taken over all four.
    glm::vec2 c[4];
    rect.WorldCorners(c);
    return {glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
            glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]))};
}

void ExpectRect(const UiRect& actual, glm::vec2 lo, glm::vec2 hi, const std::string& what) {
    EXPECT_NEAR(actual.Min.x, lo.x, 1e-3f) << what;
    EXPECT_NEAR(actual.Min.y, lo.y, 1e-3f) << what;
    EXPECT_NEAR(actual.Max.x, hi.x, 1e-3f) << what;
    EXPECT_NEAR(actual.Max.y, hi.y, 1e-3f) << what;
}

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectInItsParent) {
    // The anchors span an area of the parent, and the size delta is added to that area's size. The
    // position is the offset of the rect's pivot from the matching point of the area. For the
    // top-right case that point is (700, 400), the pivot lands at (690, 390), and a size of 100 x
    // 50 reaches back to (590, 340).
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        glm::vec2 lo, hi;  // expected screen rect
    };
    // The parent covers x 300..700, y 200..400.
    const Case cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {450, 275},
         {550, 325}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {590, 340}, {690, 390}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {305, 205}, {315, 215}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {310, 210},
         {690, 390}},
        {"stretched across, pivot at the bottom",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 10},
         {0, 40},
         {300, 310},
         {700, 350}},
        {"middle half, pivot top-left",
         {0.25f, 0},
         {0.75f, 1},
         {0, 1},
         {0, 0},
         {0, 0},
         {400, 200},
         {600, 400}},
    };
    // The parent's own pivot moves its origin, not its rect: the children land the same.
    for (glm::vec2 parentPivot : {glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(1.0f, 0.25f)}) {
        RectTransform* parent = Rect("parent", {300, 200}, {700, 400});
        parent->Pivot = parentPivot;
        // The anchored position is where the pivot sits, so it has to change with the pivot to
        // keep the parent's rect in place. For pivot (1, 0.25) it becomes (300 + 400, 200 + 50) =
        // (700, 250).
        parent->SetAnchoredPosition(glm::vec2(300, 200) + parentPivot * glm::vec2(400, 200));
        for (const Case& c : cases) {
            Node* node = world.CreateNode(c.name, &parent->GetNode());
            auto* rect = node->AddComponent<RectTransform>();
            rect->AnchorMin = c.anchorMin;
            rect->AnchorMax = c.anchorMax;
            rect->Pivot = c.pivot;
            rect->SizeDelta = c.sizeDelta;
            rect->SetAnchoredPosition(c.position);
            ExpectRect(ScreenRect(*rect), c.lo, c.hi, c.name);
            EXPECT_NEAR(rect->AnchoredPosition().x, c.position.x, 1e-4f) << c.name;
        }
    }
}

TEST_F(RectTransformTest, ScaleFactorFollowsTheScreenAndAnchoredNodesKeepTheirPlace) {
    struct Case {
        glm::ivec2 screen;
        float match, scale;
    };
    // The expected scales follow from a reference size of 1920 x 1080. Match 0 takes the ratio of
    // widths, 2560 / 1920 = 4/3, and match 1 the ratio of heights, here 1. Halfway it is their
    // geometric mean, the square root of 4/3, not the average.
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},    {{3840, 2160}, 0.5f, 2.0f},
        {{1280, 720}, 0.5f, 2.0f / 3}, {{2560, 1080}, 0.0f, 4.0f / 3},
        {{2560, 1080}, 1.0f, 1.0f},    {{2560, 1080}, 0.5f, std::sqrt(4.0f / 3)},
        {{1080, 1080}, 0.0f, 0.5625f}, {{2400, 1080}, 1.0f, 1.0f},
    };
    RectTransform* corner = Rect("corner", {0, 0}, {100, 100});
    corner->AnchorMin = corner->AnchorMax = corner->Pivot = glm::vec2(1);
    corner->SetAnchoredPosition({-20, -20});
    RectTransform* fill = Rect("fill", {0, 0}, {0, 0});
    fill->AnchorMin = glm::vec2(0);
    fill->AnchorMax = glm::vec2(1);
    fill->SizeDelta = glm::vec2(0);
    fill->SetAnchoredPosition({0, 0});
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) +
                                 " match " + std::to_string(c.match);
        canvas->MatchWidthOrHeight = c.match;
        // The layout has to run after the match is changed and before the scale or the rects are
        // read.
        canvas->Layout(c.screen);
        const float s = canvas->ScaleFactor();
        EXPECT_NEAR(s, c.scale, 1e-4f) << what;
        const glm::vec2 screen(c.screen);
        ExpectRect(ScreenRect(*canvas->Rect()), {0, 0}, screen, what);
        ExpectRect(ScreenRect(*fill), {0, 0}, screen, what);
        // The rect ends 20 units from the top-right corner and is 100 wide, so it starts 120 units
        // from it. At scale 2 on a screen 3840 wide it runs from 3600 to 3800 pixels.
        ExpectRect(ScreenRect(*corner), screen - 120.0f * s, screen - 20.0f * s, what);
        // The anchored position is in canvas units, so the scale leaves it at -20.
        EXPECT_NEAR(corner->AnchoredPosition().x, -20, 1e-3f) << what;
    }
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayInStep) {
    RectTransform* rect = Rect("r", {0, 0}, {100, 100});
    rect->AnchorMin = rect->AnchorMax = glm::vec2(0.5f);  // anchor at the screen's centre
    rect->SetAnchoredPosition({10, 20});
    // The two positions are equal here because the anchor lies at the canvas's own origin, its
    // centre.
    EXPECT_EQ(rect->GetNode().LocalPosition(), glm::vec3(10, 20, 0));
    // Moving the node by its local position is seen as a new anchored position.
    rect->GetNode().SetLocalPosition({-30, 5, 0});
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-30, 5));
    // New anchors keep the anchored position: the node moves to them.
    rect->AnchorMin = rect->AnchorMax = glm::vec2(0);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-30, 5));
    // The anchor is now the screen's bottom-left corner at (0, 0), so the world position equals
    // the anchored one.
    EXPECT_EQ(glm::vec2(rect->GetNode().WorldPosition()), glm::vec2(-30, 5));
    // A bigger size delta grows the rect about its pivot.
    rect->SizeDelta = {200, 50};
    // The pivot stays at (-30, 5), and half the new size, 100 and 25, goes to each side of it.
    ExpectRect(ScreenRect(*rect), {-130, -20}, {70, 30}, "resized");
}

TEST_F(RectTransformTest, NodeScaleAndRotationTurnTheRectAboutItsPivot) {
    RectTransform* rect = Rect("r", {100, 100}, {300, 200});  // 200 x 100 about (200, 150)
    rect->GetNode().SetLocalScale({2, 2, 1});
    // Half the size is 100 x 50. Doubled about (200, 150), it reaches 200 to each side and 100 up
    // and down.
    ExpectRect(ScreenRect(*rect), {0, 50}, {400, 250}, "scaled");
    rect->GetNode().SetLocalScale({1, 1, 1});
    rect->GetNode().SetLocalEulerZ(90);
    ExpectRect(ScreenRect(*rect), {150, 50}, {250, 250}, "turned");
    // This point lies above the unturned rect, whose top is at 200, and the next one lies inside
    // it. The pair tells whether the hit test follows the rotation.
    EXPECT_TRUE(rect->ContainsScreenPoint({200, 240}));
    EXPECT_FALSE(rect->ContainsScreenPoint({290, 150}));
}

}  // namespace
}  // namespace engine
