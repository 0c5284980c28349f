// The horizontal scroll view: dragging, springing back, clamping, gliding, and buttons inside.
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_system.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

struct ScrollViewTest : UiFixture {
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        // A 1000-unit window (x 100..1100) onto a 3000-unit strip that starts at its left edge.
        UiImage* viewport = Image("viewport", {100, 100}, {1100, 400});
        viewport->GetNode().AddComponent<RectMask>();
        scroll = viewport->GetNode().AddComponent<ScrollView>();
        content = world.CreateNode("content", &viewport->GetNode())->AddComponent<RectTransform>();
        content->AnchorMin = content->AnchorMax = {0, 0.5f};
        content->Pivot = {0, 0.5f};
        content->SizeDelta = {3000, 300};
        content->SetAnchoredPosition({0, 0});
        scroll->Content = content;
    }
    float X() const { return content->AnchoredPosition().x; }
    // A finger pressed at `from` and moved `step` pixels along x for `frames` frames, still down.
    void Drag(glm::vec2 from, float step, int frames) {
        Frame([&] { input.FingerDown(0, from); });
        for (int i = 1; i <= frames; ++i)
            Frame([&] { input.FingerMove(0, from + glm::vec2(step * i, 0)); });
    }
    void Lift() {
        Frame([&] { input.FingerUp(0); });
    }
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerFromWhereTheDragBegan) {
    Drag({600, 250}, -100, 3);
    EXPECT_TRUE(scroll->IsDragging());
    // The drag begins at the first move past the threshold (500): the content then follows.
    EXPECT_FLOAT_EQ(X(), -200);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.1f);
    EXPECT_LT(scroll->Velocity(), 0);  // moving left, away from the start
    Lift();
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollViewTest, PulledPastAnEndItGivesLessAndSpringsBack) {
    scroll->Inertia = false;
    Drag({300, 250}, 100, 5);  // 400 past the start
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 200);
    Lift();
    int frames = 0;
    while (X() != 0 && frames < 120) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(X(), 0);
    EXPECT_LT(frames, 60);  // about Elasticity seconds, give or take
    EXPECT_EQ(scroll->Velocity(), 0);
}

TEST_F(ScrollViewTest, ClampedContentStopsAtBothEnds) {
    scroll->MovementType = ScrollView::Movement::Clamped;
    Drag({300, 250}, 100, 5);
    EXPECT_EQ(X(), 0);
    Lift();
    Drag({1000, 250}, -400, 8);
    EXPECT_FLOAT_EQ(X(), -2000);
    Lift();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(X(), -2000);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, ReleasedContentGlidesSlowerAndSlowerThenStops) {
    Drag({1000, 250}, -20, 12);
    Lift();
    const float released = X();
    float speed = std::abs(scroll->Velocity());
    EXPECT_GT(speed, 500);
    int frames = 0;
    while (scroll->Velocity() != 0 && frames < 1200) {
        Frame();
        const float now = std::abs(scroll->Velocity());
        EXPECT_LE(now, speed);
        speed = now;
        ++frames;
    }
    EXPECT_EQ(scroll->Velocity(), 0);
    EXPECT_LT(frames, 600);
    EXPECT_LT(X(), released);  // it glided on the way it was flung
    const float rest = X();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(X(), rest);
}

TEST_F(ScrollViewTest, APressStopsTheGlide) {
    Drag({1000, 250}, -20, 12);
    Lift();
    Frame();
    ASSERT_NE(scroll->Velocity(), 0);
    Frame([&] { input.FingerDown(1, {600, 250}); });
    EXPECT_EQ(scroll->Velocity(), 0);
    const float held = X();
    Frame();
    EXPECT_EQ(X(), held);
}

TEST_F(ScrollViewTest, NormalizedPositionRunsFromTheFirstToTheLastItem) {
    for (float p : {1.0f, 0.5f, 0.25f, 0.0f}) {
        scroll->SetHorizontalNormalizedPosition(p);
        EXPECT_FLOAT_EQ(X(), -2000 * p);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), p, 1e-6f);
    }
}

TEST_F(ScrollViewTest, ADragTakesThePressFromAButtonInside) {
    UiImage* item = Image("item", {0, -100}, {200, 100}, &content->GetNode());
    item->Rect()->AnchorMin = item->Rect()->AnchorMax = {0, 0.5f};
    item->Rect()->SetAnchoredPosition({800, 0});  // x 700..900 in the strip: 800..1000 on screen
    auto* button = item->GetNode().AddComponent<UiButton>();
    int clicks = 0;
    button->AddClickListener([&] { ++clicks; });
    Drag({900, 250}, -30, 3);
    EXPECT_FALSE(button->IsPressed());
    Lift();
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(X(), 0);
    // A tap without a drag clicks it, wherever the strip now is.
    for (int i = 0; i < 120; ++i) Frame();
    const float x = 900 + X();  // the button's centre on screen, still in the window
    ASSERT_GT(x, 150);
    Frame([&] { input.FingerDown(0, {x, 250}); });
    Lift();
    EXPECT_EQ(clicks, 1);
}

struct WheelCase {
    const char* Name;
    glm::vec2 Notches;
    float Sensitivity;
    float Start, End;  // the content's x before and after
};

// The wheel over the window moves the strip by ScrollSensitivity × WheelStep a notch, the
// touchpad's sideways scroll the other way round, never past an end; it glides on not at all.
TEST_F(ScrollViewTest, TheWheelMovesTheContentANotchAtATimeAndStopsAtTheEnds) {
    scroll->MovementType = ScrollView::Movement::Clamped;
    scroll->WheelStep = 100;
    const WheelCase cases[] = {
        {"down", {0, -1}, 1, 0, -100},
        {"down twice as far", {0, -1}, 2, -500, -700},
        {"up", {0, 3}, 1, -500, -200},
        {"touchpad right", {2.5f, 0.4f}, 1, -500, -750},
        {"touchpad left", {-0.5f, 0}, 1, -500, -450},
        {"past the start", {0, 2}, 1, -150, 0},
        {"past the end", {0, -4}, 1, -1900, -2000},
        {"sensitivity 0", {0, -1}, 0, -500, -500},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        scroll->ScrollSensitivity = c.Sensitivity;
        content->SetAnchoredPosition({c.Start, 0});
        Frame([&] { input.MouseMove({600, 250}); });
        Frame([&] { input.MouseWheel(c.Notches); });
        EXPECT_FLOAT_EQ(X(), c.End);
        EXPECT_EQ(scroll->IsWheelScrolling(), c.Sensitivity != 0);
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_FLOAT_EQ(X(), c.End);
        EXPECT_FALSE(scroll->IsWheelScrolling());
    }
}

TEST_F(ScrollViewTest, TheWheelOutsideTheWindowOrDuringADragLeavesTheContent) {
    scroll->WheelStep = 100;
    Frame([&] { input.MouseMove({600, 700}); });
    Frame([&] { input.MouseWheel({0, -1}); });
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(world.Service<UiEventSystem>().IsWheelOverUi());

    Drag({1000, 250}, -100, 3);
    const float dragged = X();
    Frame([&] {
        input.MouseMove({600, 250});
        input.MouseWheel({0, -1});
    });
    EXPECT_EQ(X(), dragged);
    EXPECT_TRUE(world.Service<UiEventSystem>().IsWheelOverUi());
    Lift();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A tall list in a short window: a vertical view follows the finger along y only and stops at
// both ends.
TEST_F(UiFixture, AVerticalScrollViewMovesItsContentAlongY) {
    UiImage* viewport = Image("viewport", {100, 100}, {500, 500});
    viewport->GetNode().AddComponent<RectMask>();
    auto* scroll = viewport->GetNode().AddComponent<ScrollView>();
    scroll->Vertical = true;
    scroll->MovementType = ScrollView::Movement::Clamped;
    auto* content =
        world.CreateNode("content", &viewport->GetNode())->AddComponent<RectTransform>();
    content->AnchorMin = content->AnchorMax = {0.5f, 1};
    content->Pivot = {0.5f, 1};
    content->SizeDelta = {300, 2000};
    content->SetAnchoredPosition({0, 0});
    scroll->Content = content;

    Frame([&] { input.FingerDown(0, {300, 300}); });
    for (int i = 1; i <= 4; ++i) Frame([&] { input.FingerMove(0, {300 + 50 * i, 300 + 100 * i}); });
    EXPECT_TRUE(scroll->IsDragging());
    // Up from where the drag began (the first move past the threshold), never sideways.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300);
    Frame([&] { input.FingerMove(0, {300, 300}); });
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);  // the top stays at the window's top
    Frame([&] { input.FingerUp(0); });

    // The wheel turned towards the player brings the lower items up.
    Frame([&] {
        input.MouseMove({300, 300});
        input.MouseWheel({0, -1});
    });
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, scroll->WheelStep);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace engine
