// Movement: easing after the finger, falling onto a base, the landing hop, resting, tilted and
// fixed objects, and the hop cut short when the object is hidden.
#include <gtest/gtest.h>

#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;

TEST(Movement, AHeldObjectCatchesUpWithTheFingerInAboutAReachTime) {
    PlacementRoom room;
    Prop cup = room.Add({"cup", {0, 2}});
    room.Frame();
    cup.Touch->OnTouch({0, 2, 50});
    cup.Touch->OnTouchPositionChanged({3, 2, 50});
    room.Frame();
    // One frame of 1/60 s covers a third of the way when the whole way takes 0.05 s.
    EXPECT_NEAR(cup.FootPosition().x, 1, 1e-4f);
    EXPECT_EQ(cup.Move->CurrentMoveMode, MoveControl::MoveMode::TimeReach);
    room.world.Step(0.1f);  // a long frame overshoots; the arrival test puts it on the target
    EXPECT_EQ(cup.FootPosition(), glm::vec2(3, 2));
}

TEST(Movement, AReleasedObjectFallsFromRestInAnyDirection) {
    for (float shelfY : {1.0f, 8.0f}) {  // below the cup, then above it
        PlacementRoom room;
        Prop shelf = room.Surface("shelf", {0, shelfY}, 2);
        Prop cup = room.Add({"cup", {0, 4}});
        room.Frame();
        cup.Touch->OnTouch({0, 4, 50});
        cup.Touch->OnDeTouch();
        ASSERT_EQ(cup.On(), shelf.Base());
        EXPECT_EQ(cup.Move->Speed, 0);
        float travelled = 0;
        for (int i = 1; i <= 5; ++i) {
            const float before = cup.FootPosition().y;
            room.Frame();
            EXPECT_EQ(cup.Move->CurrentMoveMode, MoveControl::MoveMode::Freefall);
            EXPECT_NEAR(cup.Move->Speed, 100.0f * i / 60, 1e-3f) << shelfY;
            travelled += std::abs(cup.FootPosition().y - before);
        }
        EXPECT_NEAR(travelled, (1 + 2 + 3 + 4 + 5) * 100.0f / 3600, 1e-3f);
        room.Seconds(1);
        EXPECT_TRUE(cup.Find->Arrived);
    }
}

// The foot's height over the frames after a cup is let go just above a base.
std::vector<float> Landing(bool onAHand) {
    PlacementRoom room;
    Prop table = room.Surface("table", {0, 2}, 4);
    table.Base()->MyBaseAttributes.IsRightHand = onAHand;
    Prop cup = room.Add({"cup", {0, 2.05f}});
    room.Frame();
    cup.Touch->OnTouch({0, 2.05f, 50});
    cup.Touch->OnDeTouch();
    std::vector<float> heights;
    for (int i = 0; i < 40; ++i) {
        room.Frame();
        heights.push_back(cup.FootPosition().y);
    }
    EXPECT_TRUE(cup.Move->Shaked);
    EXPECT_FALSE(cup.Move->Shaking);
    return heights;
}

TEST(Movement, OnATableTheObjectHopsOnceAndOnAHandItDoesNot) {
    const std::vector<float> table = Landing(false);
    const float top = *std::max_element(table.begin() + 1, table.end());
    EXPECT_NEAR(top, 2.5f, 1e-3f);  // half a unit up
    EXPECT_NEAR(table.back(), 2, 1e-5f);
    // Up and back within about 0.2 s of arriving, and only once.
    const auto firstUp =
        std::find_if(table.begin(), table.end(), [](float y) { return y > 2.01f; });
    const auto down = std::find_if(firstUp, table.end(), [](float y) { return y < 2.001f; });
    EXPECT_LE(down - firstUp, 14);
    EXPECT_TRUE(std::all_of(down, table.end(), [](float y) { return y < 2.001f; }));

    const std::vector<float> hand = Landing(true);
    EXPECT_LT(*std::max_element(hand.begin(), hand.end()), 2.06f);
}

TEST(Movement, MovingAnArrivedObjectsTargetMovesItAtOnce) {
    PlacementRoom room;
    Prop table = room.Surface("table", {0, 2}, 4);
    Prop cup = room.Add({"cup", {1, 3}});
    room.Frame();
    cup.Touch->OnTouch({1, 3, 50});
    cup.Touch->OnDeTouch();
    room.Seconds(1.5f);
    ASSERT_TRUE(cup.Find->Arrived);
    cup.Move->UpdateTargetPosition({-1, 2.5f, 50});
    EXPECT_EQ(cup.Position(), glm::vec2(-1, 2.5f));
    (void)table;
}

TEST(Movement, AnUprightFreeObjectStaysAndATiltedOneKeepsGoing) {
    PlacementRoom room;
    Prop cup = room.Add({"cup", {0, 3}});
    room.Frame();
    cup.Move->TargetPosition = {4, 3.5f, 50};
    room.Frames(10);
    EXPECT_EQ(cup.Position(), glm::vec2(0, 3.5f));
    cup.Node->SetLocalEulerZ(45);
    room.Frames(10);
    EXPECT_EQ(cup.Position(), glm::vec2(4, 3.5f));
}

TEST(Movement, AFixedObjectNeverMovesThroughItsMover) {
    PlacementRoom room;
    Prop stove = room.Add({"stove", {0, 3}});
    room.Frame();
    stove.Move->DONTMOVE = true;
    stove.Move->UpdateTargetPosition({5, 5, 50});
    stove.Touch->OnTouch({0, 3, 50});
    stove.Touch->OnTouchPositionChanged({3, 3, 50});
    room.Frames(5);
    EXPECT_EQ(stove.Position(), glm::vec2(0, 3.5f));
}

TEST(Movement, InstantGoKeepsTheHeldObjectExactlyOnItsTarget) {
    PlacementRoom room;
    Prop cup = room.Add({"cup", {0, 2}});
    room.Frame();
    cup.Touch->OnTouch({0, 2, 50});
    cup.Move->InstantGo = true;
    cup.Touch->OnTouchPositionChanged({3, 2, 50});
    room.Frame();
    EXPECT_EQ(cup.FootPosition(), glm::vec2(3, 2));
}

// Hidden in the middle of its hop (a room left, a cupboard closed): the hop ends on the landing
// point and the object can be carried again, whether it had been on the base a short or a long
// time.
TEST(Movement, AnObjectHiddenMidHopCanBeCarriedAgain) {
    for (bool longOnBase : {false, true}) {
        PlacementRoom room;
        Prop table = room.Surface("table", {0, 2}, 4);
        Prop cup = room.Add({"cup", {0, 2.05f}});
        room.Frame();
        cup.Touch->OnTouch({0, 2.05f, 50});
        cup.Touch->OnDeTouch();
        for (int i = 0; i < 10 && !cup.Move->Shaking; ++i) room.Frame();
        ASSERT_TRUE(cup.Move->Shaking);
        room.Frame();
        if (longOnBase) table.Base()->FindAttachData(*cup.Find)->Timer = 1;
        cup.Node->SetActive(false);
        EXPECT_FALSE(cup.Move->Shaking) << longOnBase;
        EXPECT_NEAR(cup.FootPosition().y, 2, 1e-4f);
        EXPECT_NEAR(cup.Move->TargetPosition.y, cup.Node->WorldPosition().y, 1e-4f);
        cup.Node->SetActive(true);
        room.Frame();
        room.Grab(cup, {0, 2});
        room.DragTo(cup, {-3, 4});
        EXPECT_NEAR(cup.FootPosition().x, -3, 1e-3f) << longOnBase;
        EXPECT_NEAR(cup.FootPosition().y, 4, 1e-3f) << longOnBase;
    }
}

TEST(Movement, AnObjectSwitchedOffWhileTravellingIsPutAtItsDestination) {
    PlacementRoom room;
    Prop table = room.Surface("table", {0, 2}, 4);
    Prop cup = room.Add({"cup", {0, 6}});
    room.Frame();
    cup.Touch->OnTouch({0, 6, 50});
    cup.Touch->OnDeTouch();
    room.Frames(3);
    ASSERT_FALSE(cup.Find->Arrived);
    cup.Node->SetActive(false);
    EXPECT_NEAR(cup.FootPosition().y, 2, 1e-4f);
    (void)table;
}

}  // namespace
}  // namespace game
