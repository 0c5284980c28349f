// Pointer events: hits, clicks, drags, canvas groups, several fingers, and telling the game which
// pointers are on the UI.
#include "engine/ui/ui_event_system.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_button.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

// Writes down every pointer event it hears.
struct Recorder : Component, IPointerPressHandler, IPointerClickHandler, IDragHandler {
    // Kept in order of arrival, so a test compares the whole sequence at once and an extra or
    // misplaced event fails it too.
    std::vector<std::string> Events;
    void OnPointerDown(const PointerEvent&) override { Events.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { Events.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { Events.push_back("click"); }
    void OnPotentialDrag(const PointerEvent&) override { Events.push_back("potential"); }
    void OnBeginDrag(const PointerEvent& e) override { Events.push_back("begin"); }
    void OnDrag(const PointerEvent& e) override {
        // Delta is the movement since the pointer's previous position, not since the press; the
        // cast drops any fraction so the expected strings stay exact.
        Events.push_back("drag " + std::to_string(int(e.Delta.x)));
    }
    void OnEndDrag(const PointerEvent&) override { Events.push_back("end"); }
};

// Press plays a whole gesture for tests that only need its outcome. Tests that check a state while
// a pointer is still down feed `input` themselves, one Frame at a time.
struct UiEventsTest : UiFixture {
    // A press with `pointer` (a finger id or the mouse) at `from`, moves to each of `path`, and
    // a release where the path ends (or a cancel).
    void Press(int pointer, glm::vec2 from, const std::vector<glm::vec2>& path,
               bool cancel = false) {
        const bool mouse = pointer == UiEventSystem::MousePointerId;
        // The press, each move and the release get a Frame call of their own, so they arrive as
        // separate steps. With an empty path the release comes in the very next frame.
        Frame([&] {
            if (mouse) {
                input.MouseMove(from);
                input.MouseButton(true);
            } else {
                input.FingerDown(pointer, from);
            }
        });
        for (glm::vec2 to : path)
            Frame([&] { mouse ? input.MouseMove(to) : input.FingerMove(pointer, to); });
        // The cancel flag is looked at before the kind of pointer, and CancelFingers takes no id.
        // A cancelled Press therefore suits fingers only: it would leave a mouse button held.
        Frame([&] {
            if (cancel)
                input.CancelFingers();
            else if (mouse)
                input.MouseButton(false);
            else
                input.FingerUp(pointer);
        });
    }
};

// Runs the same table of gestures with a finger and with the mouse. Where the pointer is released
// decides the click, not the route it took, and both the button's own flag and its group's flag
// must be on.
TEST_F(UiEventsTest, ButtonClicksWhenPressedAndReleasedOverIt) {
    UiImage* image = Image("button", {100, 100}, {300, 200});
    auto* button = image->GetNode().AddComponent<UiButton>();
    auto* other = Image("other", {500, 100}, {700, 200})->GetNode().AddComponent<UiButton>();
    int clicks = 0, otherClicks = 0;
    button->AddClickListener([&] { ++clicks; });
    other->AddClickListener([&] { ++otherClicks; });
    auto* group = world.CreateNode("group", &canvas->GetNode())->AddComponent<CanvasGroup>();
    // With the button under the group's node, the group's flag can switch it off without touching
    // the button's own. The move must leave it under {200, 150}, where the cases press.
    image->GetNode().SetParent(&group->GetNode());

    struct Case {
        const char* name;
        std::vector<glm::vec2> path;
        bool cancel = false;
        bool interactable = true;
        bool groupInteractable = true;
        // The clicks expected on the first button. It follows members with defaults, so each row
        // has to spell those out to reach it.
        int clicks;
    };
    // The button covers x 100..300 and y 100..200, so {290, 190} is still on it and {350, 150} is
    // not. {600, 150} is on the other button, which must not click either, since the press did not
    // start there.
    const Case cases[] = {
        {"released where pressed", {}, false, true, true, 1},
        {"moved about on the button", {{150, 120}, {290, 190}}, false, true, true, 1},
        {"released beside it", {{350, 150}}, false, true, true, 0},
        {"released on another button", {{600, 150}}, false, true, true, 0},
        {"left and came back", {{800, 150}, {200, 150}}, false, true, true, 1},
        {"cancelled", {}, true, true, true, 0},
        {"not interactable", {}, false, false, true, 0},
        {"group not interactable", {}, false, true, false, 0},
    };
    for (int pointer : {0, UiEventSystem::MousePointerId}) {
        for (const Case& c : cases) {
            if (c.cancel && pointer == UiEventSystem::MousePointerId) continue;
            // Counters and flags outlive a case, so they are set afresh before each press;
            // otherwise one row's result would leak into the next.
            clicks = otherClicks = 0;
            button->Interactable = c.interactable;
            group->Interactable = c.groupInteractable;
            Press(pointer, {200, 150}, c.path, c.cancel);
            EXPECT_EQ(clicks, c.clicks) << c.name << ", pointer " << pointer;
            EXPECT_EQ(otherClicks, 0) << c.name << ", pointer " << pointer;
        }
    }
}

TEST_F(UiEventsTest, ButtonShowsItsStateOnItsGraphic) {
    UiImage* image = Image("button", {100, 100}, {300, 200});
    auto* button = image->GetNode().AddComponent<UiButton>();
    // The finger stays down here, because the pressed state and its tint can only be seen between
    // the press and the release.
    Frame([&] { input.FingerDown(0, {200, 150}); });
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->Tint, button->PressedColor);
    Frame([&] { input.FingerUp(0); });
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->Tint, button->NormalColor);
    button->Interactable = false;
    // No input is needed for the disabled look: the frame that follows the change of flag is
    // enough to bring the tint up to date.
    Frame();
    EXPECT_EQ(image->Tint, button->DisabledColor);
}

TEST_F(UiEventsTest, DragEventsComeInOrderOnceThePointerPassesTheThreshold) {
    auto* recorder = Image("handle", {100, 100}, {300, 200})->GetNode().AddComponent<Recorder>();
    // 5 pixels is under the threshold; 30 starts the drag; a still frame sends nothing.
    Press(0, {110, 150}, {{115, 150}, {140, 150}, {170, 150}, {170, 150}, {500, 150}});
    // The drag begins at x 140, 30 pixels from the press, but its first delta is 25, counted from
    // the last position, 115. Then 170 - 140 gives 30 and 500 - 170 gives 330. The release reports
    // "up" before "end", and there is no "click" after a drag, although the moves began on the
    // handle.
    EXPECT_EQ(recorder->Events, (std::vector<std::string>{"down", "potential", "begin", "drag 25",
                                                          "drag 30", "drag 330", "up", "end"}));
}

TEST_F(UiEventsTest, ClickAndReleaseGoToTheNearestHandlerAbove) {
    UiImage* image = Image("button", {100, 100}, {300, 200});
    auto* button = image->GetNode().AddComponent<UiButton>();
    int clicks = 0;
    button->AddClickListener([&] { ++clicks; });
    // A label on the button takes the hit; the button above it takes the click.
    Image("label", {-50, -20}, {50, 20}, &image->GetNode());
    // A child's corners are measured from the middle of its parent, so the label covers x 150..250
    // and y 130..170, right under this press.
    Press(0, {200, 150}, {});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, PressesOnTheUiAreReportedUntilReleased) {
    Image("panel", {100, 100}, {300, 200});
    // Finger 2 lands inside this picture, so only the cleared flag keeps it from counting as on
    // the UI.
    Image("decoration", {400, 100}, {500, 200})->RaycastTarget = false;
    // Finger 0 lands on the panel, finger 1 beside it, finger 2 on a picture that takes no
    // presses; then finger 0 slides off the panel while held.
    Frame([&] {
        input.FingerDown(0, {150, 150});
        input.FingerDown(1, {350, 150});
        input.FingerDown(2, {450, 150});
    });
    EXPECT_TRUE(events.IsPointerOverUi(0));
    EXPECT_FALSE(events.IsPointerOverUi(1));
    EXPECT_FALSE(events.IsPointerOverUi(2));
    Frame([&] {
        input.FingerMove(0, {900, 900});
        input.FingerMove(1, {150, 150});  // a room press that slides onto the panel
    });
    // A press that began on the UI stays reported wherever the finger goes. One that began beside
    // it counts only while it is over a graphic, which is why finger 1 turns true here and false
    // again once it moves back to x 350.
    EXPECT_TRUE(events.IsPointerOverUi(0));
    EXPECT_TRUE(events.IsPointerOverUi(1));
    Frame([&] {
        input.FingerUp(0);
        input.FingerMove(1, {350, 150});
    });
    EXPECT_TRUE(events.IsPointerOverUi(0));  // its last frame still counts
    EXPECT_FALSE(events.IsPointerOverUi(1));
    Frame();
    EXPECT_FALSE(events.IsPointerOverUi(0));  // gone
    EXPECT_FALSE(events.IsPointerOverUi(7));  // never seen

    // The mouse hovers too.
    Frame([&] { input.MouseMove({200, 150}); });
    // Called without an id it answers for the mouse, which counts by position alone with no button
    // held.
    EXPECT_TRUE(events.IsPointerOverUi());
    Frame([&] { input.MouseMove({200, 500}); });
    EXPECT_FALSE(events.IsPointerOverUi());
}

TEST_F(UiEventsTest, TheTopMostGraphicIsHitFirst) {
    UiImage* back = Image("back", {100, 100}, {300, 200});
    Image("front", {200, 100}, {400, 200});
    // Placed from the middle of its parent, {200, 150}, so it covers x 120..140. Only "back" lies
    // beneath it there, as "front" starts at x 200.
    UiImage* child = Image("child", {-80, -40}, {-60, 40}, &back->GetNode());
    EXPECT_EQ(events.Raycast({250, 150})->Name, "front");  // a later sibling is on top
    EXPECT_EQ(events.Raycast({150, 150})->Name, "back");
    EXPECT_EQ(events.Raycast({125, 150})->Name, "child");  // children draw over their parent
    child->GetNode().SetActive(false);
    EXPECT_EQ(events.Raycast({125, 150})->Name, "back");

    // A canvas with a higher sort order is on top, whatever the order of making.
    Node* overlay = world.CreateNode("overlay");
    auto* overlayCanvas = overlay->AddComponent<Canvas>();
    overlayCanvas->SortOrder = -1;
    // Laid out by hand at full size, so that "low" covers the whole canvas and the sort order
    // alone decides who is hit. No frame runs in between: Raycast sees the new order at once.
    overlayCanvas->Layout({1920, 1080});
    Image("low", {-960, -540}, {960, 540}, overlay);
    EXPECT_EQ(events.Raycast({250, 150})->Name, "front");
    overlayCanvas->SortOrder = 1;
    EXPECT_EQ(events.Raycast({250, 150})->Name, "low");
}

TEST_F(UiEventsTest, CanvasGroupsLetPressesThroughAndMasksHideWhatTheyClip) {
    Image("under", {100, 100}, {300, 200});
    // Same rect as "under" but made later, so it would take the hit if its group let it.
    UiImage* over = Image("over", {100, 100}, {300, 200});
    auto* group = over->GetNode().AddComponent<CanvasGroup>();
    group->BlocksRaycasts = false;
    EXPECT_EQ(events.Raycast({200, 150})->Name, "under");
    // A group below that ignores its parents takes presses again.
    UiImage* inner = Image("inner", {-10, -10}, {10, 10}, &over->GetNode());
    inner->GetNode().AddComponent<CanvasGroup>()->IgnoreParentGroups = true;
    EXPECT_EQ(events.Raycast({200, 150})->Name, "inner");
    group->BlocksRaycasts = true;
    // Probed at x 150 because "inner" covers only 190..210 and would still be on top at the
    // centre.
    EXPECT_EQ(events.Raycast({150, 150})->Name, "over");

    // Content outside a mask is not there to press.
    UiImage* window = Image("window", {1000, 100}, {1200, 200});
    window->GetNode().AddComponent<RectMask>();
    // Spans x 1050..1250 while the window ends at 1200. The point 1150 lies in both; 1220 is on
    // the picture but cut off by the mask.
    Image("inside", {-50, -50}, {150, 50}, &window->GetNode());
    EXPECT_EQ(events.Raycast({1150, 150})->Name, "inside");
    EXPECT_EQ(events.Raycast({1220, 150}), nullptr);
}

// Two fingers go down in the same frame, then one lifts in the very frame the other slides away.
// Each press must keep its own target, so only the left button clicks.
TEST_F(UiEventsTest, EachFingerPressesItsOwnButton) {
    auto* left = Image("left", {100, 100}, {300, 200})->GetNode().AddComponent<UiButton>();
    auto* right = Image("right", {500, 100}, {700, 200})->GetNode().AddComponent<UiButton>();
    int lefts = 0, rights = 0;
    left->AddClickListener([&] { ++lefts; });
    right->AddClickListener([&] { ++rights; });
    Frame([&] {
        input.FingerDown(3, {200, 150});
        input.FingerDown(4, {600, 150});
    });
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    Frame([&] {
        input.FingerMove(4, {900, 150});  // slides off the right button
        input.FingerUp(3);
    });
    Frame([&] { input.FingerUp(4); });
    EXPECT_EQ(lefts, 1);
    EXPECT_EQ(rights, 0);
}

// The listener clears the list it is being called from and destroys its own button, so the sending
// of events must survive both.
TEST_F(UiEventsTest, HandlersMayChangeTheTreeWhileEventsAreSent) {
    auto* button = Image("button", {100, 100}, {300, 200})->GetNode().AddComponent<UiButton>();
    int clicks = 0;
    button->AddClickListener([&] {
        ++clicks;
        button->RemoveAllClickListeners();
        world.Destroy(&button->GetNode());
    });
    Press(0, {200, 150}, {});
    // The second press finds nothing to hit, which keeps the count at 1. The `button` pointer must
    // not be used from here on.
    Press(0, {200, 150}, {});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.Raycast({200, 150}), nullptr);
}

}  // namespace
}  // namespace engine
