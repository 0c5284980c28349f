// The frame on fixed 1/60 s frames: the logo and the title, the navigation highlight, bounces and
// jumps, the bar's opening and closing, the home button, screen-width scaling, the reset hold and
// the grown-ups' check before the privacy page.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "frame_world.h"
#include "game/scenes/my_button.h"
#include "game/scenes/parental_gate.h"

namespace game {
namespace {

using testing::FrameWorld;

TEST(Main, TheFirstMatchingRangeHighlightsItsButtonAndNoRangeMeansTheLast) {
    const std::pair<float, int> cases[] = {{-200, 0},    {-183.91f, 0}, {-150, 1},   {-101.39f, 1},
                                           {4.41f, 2},   {50, 3},       {77.02f, 3}, {102.64f, 4},
                                           {102.65f, 5}, {150, 5},      {-250, 5}};
    for (const auto& [x, button] : cases) EXPECT_EQ(Main::HighlightedButton(x), button) << x;
}

TEST(Main, TheLogoShowsForThreeSecondsThenTheTitleAndNeitherLetsTheCameraMove) {
    FrameWorld frame;
    frame.Frame();
    EXPECT_TRUE(IsShown(frame.main->FeskLogo));
    EXPECT_FALSE(IsShown(frame.main->HomeButton));
    EXPECT_FALSE(frame.main->CanCameraMove());
    // With the first frame this makes 175 frames, about 2.92 s, and the next wait brings it to
    // 187, about 3.12 s. The two checks therefore close in on the three-second mark from both
    // sides.
    frame.Seconds(2.9f);
    EXPECT_TRUE(IsShown(frame.main->FeskLogo));
    frame.Seconds(0.2f);
    EXPECT_FALSE(IsShown(frame.main->FeskLogo));
    for (const auto* shown :
         {&frame.main->OpeningAnimation, &frame.main->ResetButton, &frame.main->PrivacyButton})
        EXPECT_TRUE(IsShown(*shown));
    EXPECT_EQ(frame.loading->CurrentShowingObject.Get(), frame.main->OpeningAnimation.Get());
    EXPECT_FALSE(frame.main->CanCameraMove());
}

TEST(Main, TheTitleIsFittedToTheScreenWidth) {
    FrameWorld frame;
    // A view 18 units wide: w = 0.6.
    engine::Node* fit = frame.world.CreateNode("fit");
    engine::Node* constant = frame.world.CreateNode("constant");
    engine::Node* sign = frame.world.CreateNode("sign");
    engine::Node* logo = frame.world.CreateNode("logo");
    // A second Main is built below with plain nodes of its own. The half width is set first
    // because the fitting reads it, and 9 either side gives the 18 units.
    frame.camera->Width_Half = 9;
    {
        engine::Node* node = frame.world.CreateNode("main");
        engine::World::BuildScope scope(frame.world, node);
        auto* main = node->AddComponent<Main>();
        main->FitScale = {engine::Handle<engine::Node>(fit)};
        main->ConstantScale = {engine::Handle<engine::Node>(constant)};
        main->PaiZi = sign;
        main->FeskLogo = logo;
    }
    frame.Frame();
    EXPECT_FLOAT_EQ(fit->LocalScale().x, 0.703125f);
    EXPECT_FLOAT_EQ(constant->LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(sign->LocalPosition().y, 1.546875f);
    // The logo is scaled differently on each axis: its width by the constant factor, 0.6, and its
    // height by the fitted one, 0.703125.
    EXPECT_FLOAT_EQ(logo->LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(logo->LocalScale().y, 0.703125f);
}

// The samples are at 0.25 s, stretched wide, at 0.5 s, squashed narrow and tall, and at 0.8 s, at
// rest. Had the second press restarted the bounce, the 0.5 s sample would be stretched again.
TEST(Main, ABounceStretchesThenSquashesThenRestsAndIsNotRestartedWhileItRuns) {
    FrameWorld frame;
    frame.EnterLongScene();
    Main& main = *frame.main;
    frame.Seconds(1);  // the arrival's bounce is over
    auto* rect = main.NaviParent->Child(2)->GetComponent<engine::RectTransform>();
    const glm::vec2 rest = rect->SizeDelta;
    main.ButtonPop(2);
    EXPECT_TRUE(main.ButtonEffecting[2]);
    frame.Seconds(0.25f);
    EXPECT_NEAR(rect->SizeDelta.x, rest.x * 1.15f, 0.5f);
    EXPECT_NEAR(rect->SizeDelta.y, rest.y / 1.15f, 0.5f);
    main.ButtonPop(2);  // running: left alone
    frame.Seconds(0.25f);
    EXPECT_NEAR(rect->SizeDelta.x, rest.x / 1.15f, 0.5f);
    EXPECT_NEAR(rect->SizeDelta.y, rest.y * 1.15f, 0.5f);
    frame.Seconds(0.3f);
    // The size is compared exactly, without a tolerance, so that repeated bounces cannot let the
    // button drift from its resting size.
    EXPECT_EQ(rect->SizeDelta, rest);
    EXPECT_FALSE(main.ButtonEffecting[2]);
}

TEST(Main, TheHomeButtonsBounceIsNotRestartedWhileItRuns) {
    FrameWorld frame;
    frame.EnterLongScene();
    frame.loading->Loading = true;  // presses during a change only bounce
    auto* rect = frame.main->HomeButton->GetComponent<engine::RectTransform>();
    const glm::vec2 rest = rect->SizeDelta;
    // The long scene hides this button, so it is shown again here to make its hiding by the press
    // visible.
    frame.main->PrivacyButton->SetActive(true);
    frame.main->MainMenuButton();
    EXPECT_FALSE(IsShown(frame.main->PrivacyButton));
    frame.Seconds(0.5f);
    frame.main->MainMenuButton();
    frame.Seconds(0.3f);  // a restart would still be stretched now
    EXPECT_EQ(rect->SizeDelta, rest);
    // The list still holds only the first scene, so neither press started a change.
    EXPECT_TRUE(frame.built == std::vector<int>{1});
}

TEST(Main, ScrollingIntoAnotherRangeHighlightsAndBouncesThatButtonOnce) {
    FrameWorld frame;
    frame.EnterLongScene();
    Main& main = *frame.main;
    frame.Seconds(1);
    // The jump puts the camera in the range of button 3, and the next frame picks the highlight
    // from there. The loop checks the whole bar, so the button highlighted before must have lost
    // its sprite as well.
    main.NaviJump(3);
    frame.Frame();
    for (int i = 0; i < Main::NaviCount; ++i) {
        EXPECT_EQ(main.NaviParent->Child(size_t(i))->GetComponent<engine::UiImage>()->Sprite,
                  i == 3 ? main.SelectedSprite : main.UnselectSprite);
    }
    EXPECT_EQ(main.oldTarget, 3);
    EXPECT_TRUE(main.ButtonEffecting[3]);
}

TEST(Main, NaviJumpNeedsAMovableCameraUnlessTheConditionIsIgnored) {
    FrameWorld frame;
    frame.EnterLongScene();
    Main& main = *frame.main;
    // Showing the title's picture again is enough to stop the camera. The first jump must then do
    // nothing at all, while the second, which passes true, moves it.
    main.OpeningAnimation->SetActive(true);  // covers the scene: the camera may not move
    const float before = frame.camera->GetNode().WorldPosition().x;
    main.NaviJump(5);
    EXPECT_FLOAT_EQ(frame.camera->GetNode().WorldPosition().x, before);
    main.NaviJump(5, true);
    EXPECT_FLOAT_EQ(frame.camera->GetNode().WorldPosition().x, Main::TargetXs[5]);
    // The controller keeps a target of its own in pixels, and the jump must move it together with
    // the node so that the two agree.
    EXPECT_FLOAT_EQ(frame.camera->Target_X_Pixel, Main::TargetXs[5] * frame.camera->POSTOPIXEL);
}

TEST(Main, TheBarOpensAndClosesInTwoThirdsOfASecondAndIgnoresRequestsMeanwhile) {
    FrameWorld frame;
    frame.EnterLongScene();
    Main& main = *frame.main;
    main.SetNavi(false);
    EXPECT_TRUE(main.NaviLock);
    EXPECT_TRUE(IsShown(main.NaviAnimation));
    main.SetNavi(true);  // ignored
    // The animation lasts 2/3 s, or 40 frames, and this wait is 42. The request made meanwhile is
    // dropped, not kept for later: the bar ends closed and unlocked.
    frame.Seconds(0.7f);
    EXPECT_FALSE(main.NaviLock);
    EXPECT_FALSE(IsShown(main.NaviParent));
    EXPECT_FALSE(IsShown(main.NaviAnimation));
    // P is a developer's key: a child at the keyboard does not reach it.
    frame.input.KeyPressed("P");
    frame.Frame();
    EXPECT_FALSE(main.NaviLock);
    frame.input.SetDebugKeys(true);
    // The key is pressed anew, since the earlier press was not remembered. With the bar closed, it
    // opens it.
    frame.input.KeyPressed("P");
    frame.Frame();
    EXPECT_TRUE(main.NaviLock);
    frame.Seconds(0.7f);
    EXPECT_TRUE(main.NaviOpenNow());
}

// The reset button pressed by a finger on the title.
struct ResetHold {
    FrameWorld frame;
    int resets = 0;
    glm::vec2 at{0};
    ResetHold() {
        frame.Seconds(Main::LogoTime + 0.1f);
        // The callback holds a pointer to this object, so a ResetHold must stay where it was built
        // and not be copied or moved.
        frame.main->ResetSave = [this] { ++resets; };
        glm::vec2 corners[4];
        frame.main->ResetButton->GetComponent<engine::RectTransform>()->WorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
        at = (corners[0] + corners[2]) / 2.0f;
        // The finger is left down, and the frame after it lets the button see the press, so each
        // test begins with the hold already running.
        frame.input.FingerDown(0, at);
        frame.Frame();
    }
    float Fill() const {
        // The fill is found by its position as the second child, so this depends on the order of
        // the button's children.
        return frame.main->ResetButton->Child(1)->GetComponent<engine::UiImage>()->FillAmount;
    }
};

TEST(Main, HoldingTheResetButtonThreeSecondsResetsOnceAndTheFillShowsTheHold) {
    ResetHold hold;
    EXPECT_TRUE(hold.frame.main->reseting);
    hold.frame.Seconds(1.5f);
    // Half of the three seconds gives a fill of 0.5. The tolerance of 0.02 stands for 0.06 s,
    // between three and four frames.
    EXPECT_NEAR(hold.Fill(), 0.5f, 0.02f);
    hold.frame.Seconds(1.6f);
    EXPECT_EQ(hold.resets, 1);
    EXPECT_FLOAT_EQ(hold.Fill(), 1);
    hold.frame.Seconds(1);  // still held: nothing more
    EXPECT_EQ(hold.resets, 1);
}

TEST(Main, AResetHoldThatEndsEarlyResetsNothing) {
    enum class End { Lifted, Cancelled, Hidden };
    // Two seconds before the interruption and two after make four, so a hold that went on counting
    // would have passed three and reset. Each ending must also put the fill back to full.
    for (const End end : {End::Lifted, End::Cancelled, End::Hidden}) {
        ResetHold hold;
        hold.frame.Seconds(2);
        if (end == End::Lifted) hold.frame.input.FingerUp(0);
        if (end == End::Cancelled) hold.frame.input.CancelFingers();
        if (end == End::Hidden) hold.frame.main->ResetButton->SetActive(false);
        hold.frame.Seconds(2);
        EXPECT_EQ(hold.resets, 0) << int(end);
        EXPECT_FALSE(hold.frame.main->reseting) << int(end);
        EXPECT_FLOAT_EQ(hold.Fill(), 1) << int(end);
    }
}

TEST(Main, ThePrivacyPageOpensOnlyPastTheGrownUpsCheck) {
    FrameWorld frame;
    frame.Seconds(Main::LogoTime + 0.1f);
    ParentalGate& gate = *frame.main->Gate;
    // This finds the first choice that is right, or the first that is wrong. With Left 3 and Right
    // 4, a choice of 7 makes the inner comparison true and so matches answer(true); -1 means that
    // no choice fits.
    auto answer = [&](bool right) {
        for (int i = 0; i < ParentalGate::Answers; ++i) {
            if ((gate.Choices[size_t(i)] == gate.Left + gate.Right) == right) return i;
        }
        return -1;
    };
    engine::LogCapture log;
    frame.main->OpenPrivacy();
    EXPECT_TRUE(gate.Showing());
    gate.Choose(answer(false));
    EXPECT_FALSE(gate.Showing());
    EXPECT_FALSE(log.Contains("web page opened"));
    frame.main->OpenPrivacy();
    gate.Choose(answer(true));
    EXPECT_TRUE(log.Contains("web page opened: https://example.org/privacy"));

    // The right answer above has already logged an opened page, so the log is emptied to keep that
    // entry from satisfying the last check.
    log.Clear();
    frame.main->OpenPrivacy();
    frame.input.FingerDown(0, {100, 500});
    frame.input.FingerDown(1, {300, 500});
    // Two fingers held down are the other way past the check, without an answer. Nothing opens
    // after 1.5 s, and the page is open by 2.1 s.
    frame.Seconds(1.5f);
    EXPECT_FALSE(log.Contains("web page opened"));
    frame.Seconds(0.6f);
    EXPECT_TRUE(log.Contains("web page opened"));
    EXPECT_FALSE(gate.Showing());
}

}  // namespace
}  // namespace game
