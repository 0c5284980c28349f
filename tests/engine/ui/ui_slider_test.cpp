// The slider: pressing and dragging set its value, shown by its fill and handle.
#include "engine/ui/ui_slider.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

// The slider and both rects are reached through raw pointers into the world's nodes, so they are
// valid only between SetUp and the end of the test.
struct UiSliderTest : UiFixture {
    UiSlider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    // Values passed to the listener, in order, so a test can check both what was announced and
    // what stayed silent.
    std::vector<float> heard;

    void SetUp() override {
        UiFixture::SetUp();
        // The track runs from x 100 to 500.
        UiImage* track = Image("track", {100, 100}, {500, 140});
        slider = track->GetNode().AddComponent<UiSlider>();
        // Both span the track's height; the handle is 20 wide about the value.
        fill = Rect("fill", {0, 0}, {0, 0}, &track->GetNode());
        handle = Rect("handle", {-10, 0}, {10, 0}, &track->GetNode());
        slider->FillRect = fill;
        slider->HandleRect = handle;
        slider->AddValueListener([&](float v) { heard.push_back(v); });
    }
    // Lays the canvas out again first, so the corners reflect what the slider last did to the
    // rect. Fraction 0 gives the left edge, 1 the right and 0.5 the middle.
    float ScreenX(const RectTransform& rect, float fraction) {
        glm::vec2 c[4];
        canvas->Layout({1920, 1080});
        rect.WorldCorners(c);
        return c[0].x + (c[1].x - c[0].x) * fraction;
    }
};

TEST_F(UiSliderTest, PressAndDragSetTheValueWithinItsRange) {
    // The track is 400 wide, so x 200 gives (200 - 100) / 400 = 0.25.
    Frame([&] { input.FingerDown(0, {200, 120}); });
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(ScreenX(*fill, 0), 100);
    EXPECT_FLOAT_EQ(ScreenX(*fill, 1), 200);
    EXPECT_FLOAT_EQ(ScreenX(*handle, 0.5f), 200);
    Frame([&] { input.FingerMove(0, {400, 300}); });  // off the track, still dragging
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // x 900 would be (900 - 100) / 400 = 2, which is held to the top of the range.
    Frame([&] { input.FingerMove(0, {900, 120}); });
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    Frame([&] { input.FingerMove(0, {950, 120}); });  // no change, nothing heard
    Frame([&] { input.FingerUp(0); });
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(UiSliderTest, WholeNumbersSnapAndSwitchedOffSlidersIgnorePresses) {
    slider->MaxValue = 10;
    slider->WholeNumbers = true;
    Frame([&] { input.FingerDown(0, {230, 120}); });  // 3.25 of 10
    Frame([&] { input.FingerUp(0); });
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.3f);
    slider->Interactable = false;
    // This press would snap to 9 (0.875 of 10) if it were taken.
    Frame([&] { input.FingerDown(0, {450, 120}); });
    Frame([&] { input.FingerUp(0); });
    EXPECT_EQ(slider->Value(), 3);
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(slider->Value(), 7);
    // Setting from code still works while Interactable is false; 12 is cut to MaxValue and
    // announced, unlike the quiet 7 before it.
    slider->SetValue(12);
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(heard, (std::vector<float>{3, 10}));
}

}  // namespace
}  // namespace engine
