// A lever turns with a finger dragged around its pivot: clockwise lowers its angle, and it stops
// at its limits however far the finger goes on.
#include <gtest/gtest.h>

#include "game/interaction/placement_room.h"
#include "game/interaction/touch_control.h"
#include "game/props/rides/drag_rotate_control.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

class DragRotateTest : public ::testing::Test {
protected:
    DragRotateTest() {
        PropSpec spec{"lever", {0, -0.5f}, {0.4f, 1}, {}};  // its pivot at (0, 0)
        spec.Build = [](engine::Node& root) {
            root.GetComponent<TouchControl>()->CallbackOnly = true;
            root.AddComponent<DragRotateControl>();
        };
        lever = room.Add(spec);
        room.Frame();
    }

    DragRotateControl& Lever() { return *lever.Node->GetComponent<DragRotateControl>(); }

    // The finger comes down at `from` and moves by `by` in `steps` equal steps.
    void Drag(glm::vec2 from, glm::vec2 by, int steps = 1) {
        lever.Touch->OnTouch({from, 50});
        for (int i = 1; i <= steps; ++i)
            lever.Touch->OnTouchPositionChanged({from + by * (float(i) / float(steps)), 50});
        lever.Touch->OnDeTouch();
    }

    PlacementRoom room;
    Prop lever;
};

TEST_F(DragRotateTest, DraggedAroundItsPivotItTurnsTenDegreesAUnitClockwiseDown) {
    struct Case {
        const char* Name;
        glm::vec2 From, By;
        float Turn;
    };
    for (const Case& c : {Case{"above, to the right", {0.1f, 1}, {1, 0}, -10},
                          Case{"above, to the left", {0.1f, 1}, {-1, 0}, 10},
                          Case{"right of it, up", {1, -0.5f}, {0, 1}, 10},
                          Case{"left of it, up", {-1, -0.5f}, {0, 1}, -10},
                          Case{"below, to the right", {0.1f, -1}, {1, 0}, 10}}) {
        SCOPED_TRACE(c.Name);
        const float before = Lever().Angle_Save;
        Drag(c.From, c.By);
        EXPECT_NEAR(Lever().Angle_Save - before, c.Turn, 1e-3f);
        EXPECT_NEAR(lever.Node->WorldEulerZ(), Lever().Angle_Save, 1e-3f);
    }
}

TEST_F(DragRotateTest, ItStopsAtItsLimitsAndTurnsBackAtOnce) {
    Drag({0.1f, 1}, {-8, 0}, 8);
    EXPECT_NEAR(Lever().Angle_Save, 45, 1e-3f);
    Drag({-7.9f, 1}, {-3, 0});  // further the same way: nothing
    EXPECT_NEAR(Lever().Angle_Save, 45, 1e-3f);
    Drag({-10.9f, 1}, {0.5f, 0});
    EXPECT_NEAR(Lever().Angle_Save, 40, 1e-3f);
    Drag({0.1f, 1}, {20, 0}, 4);
    EXPECT_NEAR(Lever().Angle_Save, -45, 1e-3f);
    EXPECT_NEAR(lever.Node->WorldEulerZ(), -45, 1e-3f);
}

}  // namespace
}  // namespace game
