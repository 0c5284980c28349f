// The slide: what is put on it is carried from the nearest point of its track to the last one and
// let go there over the ground, where it lands; taken off by a finger on the way, it stays in
// the finger.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/placement_room.h"
#include "game/interaction/selection_control.h"
#include "game/props/rides/slide_control.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

class SlideTest : public ::testing::Test {
protected:
    SlideTest() {
        floor = room.Floor(1);
        // A chute from (-3, 5) down to (3, 2), its base along it; it lands 1 unit on.
        PropSpec spec{"slide", {0, 2}, {6, 3}, {{{0, 1.5f}, {6, 3}}}};
        spec.Selectable = false;
        spec.Build = [this](engine::Node& root) {
            engine::Node* track = room.world.CreateNode("SlideTrack", &root);
            for (glm::vec2 p : {glm::vec2(-3, 5), glm::vec2(0, 3.5f), glm::vec2(3, 2)}) {
                engine::Node* point = room.world.CreateNode("point", track);
                point->SetWorldPosition({p, 50});
                point->SetLocalEulerZ(p.x < 3 ? -26.6f : 0);
            }
            auto* slide = root.AddComponent<SlideControl>();
            slide->SlideTrack = track;
            slide->X_Random_Min = slide->X_Random_Max = 1;
            slide->Y_Random_Min = slide->Y_Random_Max = -1;
        };
        slide = room.Add(spec);
        room.Frame();
    }

    SlideControl& Slide() { return *slide.Node->GetComponent<SlideControl>(); }

    void PutOnTop(Prop& p) {
        room.Frame();
        room.Grab(p, p.FootPosition());
        room.DragTo(p, {-2.8f, 5.6f}, 4);
        room.Release(p);
        room.Frame();
        ASSERT_EQ(p.On(), slide.Base());
        ASSERT_EQ(Slide().Sliders.size(), 1u);
    }

    PlacementRoom room;
    Prop floor;
    Prop slide;
};

TEST_F(SlideTest, APropSlidesFromTheTopAndLandsPastTheFootOfTheSlide) {
    Prop box = room.Add(PropSpec{"box", {8, 0.5f}, {0.6f, 0.6f}, {}});
    PutOnTop(box);
    EXPECT_TRUE(UpdateMovement(*slide.Base()));
    EXPECT_EQ(Slide().Sliders.front().second.TrackIndex, 0) << "the nearest point";
    float tilt = 0;
    for (int i = 0; i < 300 && !Slide().Sliders.empty(); ++i) {
        room.Frame();
        tilt = std::min(tilt, box.Node->WorldEulerZ());
    }
    EXPECT_TRUE(Slide().Sliders.empty());
    EXPECT_LT(tilt, -10) << "it leans down the slope on the way";
    room.Seconds(1.5f);
    EXPECT_EQ(box.On(), floor.Base());
    EXPECT_NEAR(box.FootPosition().x, 3 + 1, 0.05f);
    EXPECT_FALSE(box.Selection->Selected);
}

TEST_F(SlideTest, APropTakenOffOnTheWayStaysInTheFinger) {
    Prop box = room.Add(PropSpec{"box", {8, 0.5f}, {0.6f, 0.6f}, {}});
    PutOnTop(box);
    room.Seconds(0.3f);
    room.Grab(box, box.Position());
    room.Frames(3);
    EXPECT_TRUE(Slide().Sliders.empty());
    EXPECT_TRUE(box.Selection->Selected) << "still held";
    EXPECT_EQ(box.On(), nullptr);
}

}  // namespace
}  // namespace game
