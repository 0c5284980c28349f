// Fingers and the mouse on props: taps, grabs, scrolls, and the cases a child makes.
#include "game/interaction/input_manager.h"

#include <gtest/gtest.h>

#include "game/characters/emote_control.h"
#include "game/scenes/loading_ctrl.h"
#include "room_fixture.h"

namespace game {
namespace {

using testing::Room;

TEST(InputManager, ShortTapClicksAndNeverGrabs) {
    Room room;
    room.Prop("bell", {0, 5});
    room.input.FingerDown(0, room.Screen({0, 5}));
    room.Frames(5);  // well under 0.15 s
    room.input.FingerUp(0);
    room.Frames(2);
    EXPECT_EQ(room.events, std::vector<std::string>{"bell click"});
}

TEST(InputManager, RestingFingerGrabsAfterTheTapTime) {
    Room room;
    TouchControl* cup = room.Prop("cup", {0, 5});
    room.input.FingerDown(0, room.Screen({0, 5}));
    room.Frames(9);
    EXPECT_TRUE(room.events.empty());
    room.Frames(2);
    EXPECT_EQ(room.events, std::vector<std::string>{"cup touch"});
    room.input.FingerMove(0, room.Screen({2, 5}));
    room.Frames(10);  // a held prop catches up with the finger within a few frames
    EXPECT_NEAR(cup->GetNode().WorldPosition().x, 2, 1e-3f);
    room.input.FingerUp(0);
    room.Frames(1);
    EXPECT_EQ(room.events, (std::vector<std::string>{"cup touch", "cup release"}));
}

TEST(InputManager, QuickMoveGrabsAtOnce) {
    Room room;
    room.Prop("cup", {0, 5});
    room.input.FingerDown(0, room.Screen({0, 5}));
    room.Frame();
    room.input.FingerMove(0, room.Screen({0.05f, 5}));
    room.Frame();
    EXPECT_EQ(room.events, std::vector<std::string>{"cup touch"});
}

TEST(InputManager, DraggingEmptySpaceOrAClickOnlyPropScrolls) {
    for (bool onClickOnly : {false, true}) {
        Room room;
        room.Prop("bell", {0, 5}, /*grabbable=*/false);
        const glm::vec2 start = onClickOnly ? room.Screen({0, 5}) : room.Screen({-5, 5});
        room.input.FingerDown(0, start);
        room.Frame();
        for (int i = 1; i <= 10; ++i) {
            room.input.FingerMove(0, start + glm::vec2(10.0f * i, 0));
            room.Frame();
        }
        // The press already knows it scrolls: every step of 10 pixels moves the view 0.1 left.
        EXPECT_NEAR(room.camera->GetNode().WorldPosition().x, -1.0f, 1e-3f) << onClickOnly;
        EXPECT_TRUE(room.events.empty());
    }
}

TEST(InputManager, TwoFingersCarryTwoPropsAtOnce) {
    Room room;
    TouchControl* a = room.Prop("a", {-3, 5});
    TouchControl* b = room.Prop("b", {3, 5});
    room.input.FingerDown(0, room.Screen({-3, 5}));
    room.input.FingerDown(1, room.Screen({3, 5}));
    room.Frame();
    // A small first move grabs what is under each finger; then each carries its own.
    room.input.FingerMove(0, room.Screen({-3.1f, 5}));
    room.input.FingerMove(1, room.Screen({3.1f, 5}));
    room.Frame();
    room.input.FingerMove(0, room.Screen({-5.1f, 4}));
    room.input.FingerMove(1, room.Screen({5.1f, 4}));
    room.Frames(10);
    EXPECT_EQ(room.events, (std::vector<std::string>{"a touch", "b touch"}));
    // Each prop hangs centred under its own finger.
    EXPECT_NEAR(a->GetNode().WorldPosition().x, -5.1f, 1e-3f);
    EXPECT_NEAR(b->GetNode().WorldPosition().x, 5.1f, 1e-3f);
}

TEST(InputManager, ASecondFingerOnAHeldPropDoesNothing) {
    Room room;
    TouchControl* cup = room.Prop("cup", {0, 5});
    room.input.FingerDown(0, room.Screen({0, 5}));
    room.Frame();
    room.input.FingerMove(0, room.Screen({0.1f, 5}));
    room.Frame();
    room.input.FingerDown(1, room.Screen({0.1f, 5}));
    room.Frame();
    room.input.FingerMove(1, room.Screen({3, 5}));
    room.Frames(3);
    room.input.FingerUp(1);
    room.Frames(2);
    EXPECT_EQ(room.events, std::vector<std::string>{"cup touch"});  // no second grab, no click
    EXPECT_NEAR(cup->GetNode().WorldPosition().x, 0.1f, 1e-3f);     // still under the first finger
    EXPECT_FLOAT_EQ(room.camera->GetNode().WorldPosition().x, 0);   // and no scroll
}

TEST(InputManager, AHeldPropThatVanishesIsLetGoSilently) {
    Room room;
    TouchControl* cup = room.Prop("cup", {0, 5});
    room.input.FingerDown(0, room.Screen({0, 5}));
    room.Frame();
    room.input.FingerMove(0, room.Screen({0.1f, 5}));
    room.Frame();
    room.world.Destroy(&cup->GetNode());
    room.input.FingerMove(0, room.Screen({2, 5}));
    room.Frames(2);
    room.input.FingerUp(0);
    room.Frames(2);
    EXPECT_EQ(room.events, std::vector<std::string>{"cup touch"});
}

TEST(InputManager, ReleaseAllPutsEveryHeldPropDownOnce) {
    Room room;
    room.Prop("cup", {0, 5});
    room.input.FingerDown(0, room.Screen({0, 5}));
    room.Frame();
    room.input.FingerMove(0, room.Screen({0.1f, 5}));
    room.Frame();
    room.manager->ReleaseAll();
    room.input.FingerMove(0, room.Screen({2, 5}));
    room.Frame();
    room.input.FingerUp(0);
    room.Frames(2);
    EXPECT_EQ(room.events, (std::vector<std::string>{"cup touch", "cup release"}));
}

TEST(InputManager, PickPrefersHigherOrderAndTheCarriedLayer) {
    Room room;
    TouchControl* low = room.Prop("low", {0, 5}, true, 10);
    TouchControl* high = room.Prop("high", {0.2f, 5}, true, 20);
    EXPECT_EQ(room.manager->Pick(room.Screen({0.1f, 5})), high);
    TouchControl* same =
        room.Prop("same", {0.1f, 5}, true, 20);  // equal value: the earlier hit stays
    EXPECT_EQ(room.manager->Pick(room.Screen({0.1f, 5})), high);
    (void)low;
    (void)same;
}

TEST(InputManager, MouseModeTapsGrabsAndScrolls) {
    Room room(/*touchMode=*/false);
    TouchControl* cup = room.Prop("cup", {0, 5});
    room.input.MouseMove(room.Screen({0, 5}));
    room.input.MouseButton(true);
    room.Frames(3);
    room.input.MouseButton(false);
    room.Frame();
    EXPECT_EQ(room.events, std::vector<std::string>{"cup click"});
    room.input.MouseButton(true);
    room.Frames(12);
    room.input.MouseMove(room.Screen({1, 5}));
    room.Frames(10);
    room.input.MouseButton(false);
    room.Frame();
    EXPECT_EQ(room.events, (std::vector<std::string>{"cup click", "cup touch", "cup release"}));
    EXPECT_NEAR(cup->GetNode().WorldPosition().x, 1, 1e-3f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(InputManager, TouchesDuringASceneChangeAreIgnoredAndAFingerSeenAfterwardsIsANewPress) {
    testing::Room room;
    auto* loading = room.world.CreateNode("loading")->AddComponent<LoadingCtrl>();
    room.Prop("cup", {0, 5});
    loading->Loading = true;
    room.input.FingerDown(0, room.Screen({0, 5}));
    room.Frames(20);  // held well past the tap time: nothing, since a scene is changing
    EXPECT_TRUE(room.events.empty());
    EXPECT_TRUE(room.manager->Touches.empty());
    loading->Loading = false;
    room.Frame();  // first seen now: a fresh press, not a grab at once
    EXPECT_TRUE(room.events.empty());
    room.input.FingerUp(0);
    room.Frames(2);
    EXPECT_EQ(room.events, std::vector<std::string>{"cup click"});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// An open expression panel at screen (400, 300): a press far from it closes it, a press near it
// leaves it open, with a finger and with the mouse alike.
TEST(InputManager, APressFarFromTheExpressionPanelClosesItFirst) {
    struct Case {
        bool touchMode;
        glm::vec2 press;
        bool open;
    };
    const Case cases[] = {
        {true, {950, 300}, false},  {true, {850, 700}, true},  {true, {400, 850}, false},
        {false, {950, 300}, false}, {false, {850, 700}, true},
    };
    for (const Case& c : cases) {
        testing::Room room(c.touchMode);
        engine::Node* holder = room.world.CreateNode("panel");
        auto* panel = holder->AddComponent<EmoteControl>();
        room.world.CreateNode("button", holder);
        panel->SetActive(true, {400, 300, 0}, nullptr);
        room.Frames(12);  // the button has appeared
        ASSERT_TRUE(panel->Active);
        ASSERT_FALSE(panel->Showing);
        if (c.touchMode) {
            room.input.FingerDown(0, c.press);
        } else {
            room.input.MouseMove(c.press);
            room.input.MouseButton(true);
        }
        room.Frame();
        EXPECT_EQ(panel->Active, c.open) << c.touchMode << " " << c.press.x << "," << c.press.y;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A finger or the mouse, driven alike.
struct Pointer {
    testing::Room& room;
    bool mouse;
    void Down(glm::vec2 screen) {
        if (mouse) {
            room.input.MouseMove(screen);
            room.input.MouseButton(true);
        } else {
            room.input.FingerDown(0, screen);
        }
    }
    void Move(glm::vec2 screen) {
        if (mouse)
            room.input.MouseMove(screen);
        else
            room.input.FingerMove(0, screen);
    }
    void Up() {
        if (mouse)
            room.input.MouseButton(false);
        else
            room.input.FingerUp(0);
    }
};

float CameraX(testing::Room& room) {
    return room.camera->GetNode().WorldPosition().x;
}

// On a desktop with or without a touch screen the mouse grabs as a finger does, by a move of more
// than a pixel without waiting for the tap time, and carries a prop to the screen's edge to
// scroll the room, the prop staying under it.
TEST(InputManager, TheMousePlaysAsOneMoreFinger) {
    struct Case {
        bool mouse, touchScreen;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "mouse " << c.mouse << " touch " << c.touchScreen);
        testing::Room room(c.touchScreen);
        TouchControl* cup = room.Prop("cup", {0, 5});
        Pointer pointer{room, c.mouse};
        pointer.Down(room.Screen({0, 5}));
        room.Frame();
        pointer.Move(room.Screen({0.05f, 5}));
        room.Frame();
        EXPECT_EQ(room.events, std::vector<std::string>{"cup touch"});
        pointer.Move({1900, 540});  // within 5 % of the right edge
        room.Frames(20);
        EXPECT_GT(CameraX(room), 1.5f);
        // Under it, but for this frame's scroll step (0.086), which comes after the prop moved.
        EXPECT_NEAR(cup->GetNode().WorldPosition().x,
                    room.camera->ScreenToWorldPoint({1900, 540, 0}).x, 0.09f);
    }
}

// An edge scroll ends where the prop leaves the zone or is let go: the room does not glide on.
TEST(InputManager, TheRoomStopsWhenAnEdgeScrollEnds) {
    struct Case {
        const char* what;
        float edgeX;  // where the prop is held
        bool letGo;   // let go there, or carried back to the middle
    };
    const Case cases[] = {{"let go at the right edge", 1900, true},
                          {"let go at the left edge", 40, true},
                          {"carried back", 1900, false}};
    for (const bool mouse : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << " mouse " << mouse);
            testing::Room room;
            room.Prop("cup", {0, 5});
            Pointer pointer{room, mouse};
            pointer.Down(room.Screen({0, 5}));
            room.Frame();
            pointer.Move({c.edgeX, 540});
            room.Frames(20);
            ASSERT_GT(std::abs(CameraX(room)), 1.0f);
            if (c.letGo)
                pointer.Up();
            else
                pointer.Move({960, 540});
            room.Frame();
            const float ended = CameraX(room);
            room.Frames(60);
            EXPECT_FLOAT_EQ(CameraX(room), ended);
        }
    }
}

// A quick drag picks up what the press landed on, though the first move already leaves it behind.
TEST(InputManager, AQuickDragPicksTheObjectUnderTheFirstPress) {
    for (const bool mouse : {false, true}) {
        for (const float pixelsPerFrame : {15.0f, 30.0f}) {
            SCOPED_TRACE(::testing::Message() << pixelsPerFrame << " px/frame, mouse " << mouse);
            testing::Room room;
            TouchControl* pea = room.Prop("pea", {0, 5});
            auto* outline = pea->GetNode().GetComponent<engine::BoxCollider2D>();
            outline->Size = {0.1f, 0.1f};  // 10 pixels: the first move leaves it
            outline->RefreshShape();
            Pointer pointer{room, mouse};
            const glm::vec2 press = room.Screen({0, 5});
            pointer.Down(press);
            room.Frame();
            for (int i = 1; i <= 10; ++i) {
                pointer.Move(press + glm::vec2(pixelsPerFrame * float(i), 0));
                room.Frame();
            }
            EXPECT_EQ(room.events, std::vector<std::string>{"pea touch"});
            EXPECT_FLOAT_EQ(CameraX(room), 0) << "no scroll";
            room.Frames(5);
            EXPECT_NEAR(pea->GetNode().WorldPosition().x, pixelsPerFrame * 10 / 100, 1e-3f);
        }
    }
}

// Fingers and the mouse are read together: each carries its own prop, and neither takes what
// the other holds.
TEST(InputManager, AFingerAndTheMouseCarryTwoPropsAtOnce) {
    testing::Room room;
    TouchControl* a = room.Prop("a", {-3, 5});
    TouchControl* b = room.Prop("b", {3, 5});
    room.input.FingerDown(0, room.Screen({-3, 5}));
    room.input.MouseMove(room.Screen({3, 5}));
    room.input.MouseButton(true);
    room.Frame();
    room.input.FingerMove(0, room.Screen({-4, 4}));
    room.input.MouseMove(room.Screen({4, 4}));
    room.Frames(10);
    room.input.FingerDown(1, room.Screen({4, 4}));  // onto the prop the mouse holds
    room.Frame();
    room.input.FingerMove(1, room.Screen({6, 4}));
    room.Frames(3);
    EXPECT_EQ(room.events, (std::vector<std::string>{"a touch", "b touch"}));
    EXPECT_NEAR(a->GetNode().WorldPosition().x, -4, 1e-3f);
    EXPECT_NEAR(b->GetNode().WorldPosition().x, 4, 1e-3f);
    room.input.FingerUp(0);
    room.input.FingerUp(1);
    room.input.MouseButton(false);
    room.Frame();
    EXPECT_EQ(room.events,
              (std::vector<std::string>{"a touch", "b touch", "a release", "b release"}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A prop held as a scene change starts is put down, and the finger or mouse lets go while the
// change swallows its frames: its next press is a new one, not the old one kept idle.
TEST(InputManager, APressAfterAReleaseDuringASceneChangeGrabsAgain) {
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "finger");
        testing::Room room;
        auto* loading = room.world.CreateNode("loading")->AddComponent<LoadingCtrl>();
        room.Prop("cup", {0, 5});
        Pointer pointer{room, mouse};
        pointer.Down(room.Screen({0, 5}));
        room.Frame();
        pointer.Move(room.Screen({0.1f, 5}));
        room.Frame();
        loading->Loading = true;
        room.manager->ReleaseAll();
        pointer.Up();
        room.Frames(3);
        loading->Loading = false;
        room.Frame();
        EXPECT_TRUE(room.manager->Touches.empty());
        pointer.Down(room.Screen({0.1f, 5}));
        room.Frame();
        pointer.Move(room.Screen({0.3f, 5}));
        room.Frame();
        EXPECT_EQ(room.events, (std::vector<std::string>{"cup touch", "cup release", "cup touch"}));
    }
}

// A tap and a new press of the same finger between two frames: the tap clicks, and the new press
// counts its own time before it grabs, as any resting finger does.
TEST(InputManager, AFingerLiftedAndPutDownBetweenTwoFramesPressesAfresh) {
    testing::Room room;
    room.Prop("cup", {0, 5});
    room.input.FingerDown(0, room.Screen({0, 5}));
    room.Frames(3);
    room.input.FingerUp(0);
    room.input.FingerDown(0, room.Screen({0, 5}));
    room.Frame();
    EXPECT_EQ(room.events, std::vector<std::string>{"cup click"});
    room.Frames(8);
    EXPECT_EQ(room.events, std::vector<std::string>{"cup click"});
    room.Frames(3);
    EXPECT_EQ(room.events, (std::vector<std::string>{"cup click", "cup touch"}));
}

}  // namespace
}  // namespace game
