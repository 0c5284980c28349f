// Where on a base an object lands: bound and point snaps on both axes, height caps, covers,
// plates on plates, and where the object's node stands for its foot to be there.
#include <gtest/gtest.h>

#include <functional>

#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using SnapType = BaseControl::SnapType;

// A table whose base spans x -2..2 with its top at y = 2 (collider 1.8..2).
struct SnapCase {
    const char* Name;
    glm::vec2 Foot;  // where the object's foot is when it is let go
    glm::vec2 Size;  // the object's width and height
    std::function<void(BaseControl&, PlacementRoom&, FindControl&)> SetUp;
    glm::vec2 Expected;
};

void Plain(BaseControl&, PlacementRoom&, FindControl&) {}

// A snap node at (1, 2.5) on the table.
engine::Node& SnapPoint(BaseControl& base, PlacementRoom& room) {
    engine::Node* point = room.world.CreateNode("SnapPoint", &base.GetNode());
    point->SetWorldPosition({1, 2.5f, 50});
    base.PropPointSnap = point;
    return *point;
}

class Snap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(Snap, LandsWhereTheRulesSay) {
    const SnapCase& c = GetParam();
    PlacementRoom room;
    Prop table = room.Surface("table", {0, 2}, 4);
    Prop cup = room.Add({"cup", c.Foot, c.Size});
    room.Frame();
    c.SetUp(*table.Base(), room, *cup.Find);
    const glm::vec3 snap = table.Base()->FindSnapPosition(*cup.Find);
    EXPECT_NEAR(snap.x, c.Expected.x, 1e-3f);
    EXPECT_NEAR(snap.y, c.Expected.y, 1e-3f);
    EXPECT_EQ(snap.z, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Base, Snap,
    ::testing::Values(
        SnapCase{"AboveTheTableOntoItsTopStraightBelow", {0.5f, 3}, {1, 1}, Plain, {0.5f, 2}},
        SnapCase{"InsideTheBaseStaysWhereDropped", {0.5f, 1.9f}, {1, 1}, Plain, {0.5f, 1.9f}},
        // The right probe (0.1 wide) at 2.3 is cast left until it touches the end at 2.
        SnapCase{"OverTheRightEndIsPushedBack", {1.8f, 3}, {1, 1}, Plain, {1.55f, 2}},
        SnapCase{"OverTheLeftEndIsPushedBack", {-1.8f, 3}, {1, 1}, Plain, {-1.55f, 2}},
        // Both probes start from the same point, so the corrections add up: x becomes
        // left end + right end - x.
        SnapCase{"WiderThanTheBaseGetsBothCorrections", {0.3f, 3}, {6, 1}, Plain, {-0.3f, 2}},
        SnapCase{"BesideTheTableGoesToItsNearestPoint", {3, 2.5f}, {0.2f, 1}, Plain, {1.95f, 2}},
        SnapCase{"PointSnapAlongX",
                 {-1, 3},
                 {1, 1},
                 [](BaseControl& b, PlacementRoom& r, FindControl& f) {
                     SnapPoint(b, r);
                     b.PropHorizontalSnapType = SnapType::PointSnap;
                 },
                 {1, 2}},
        SnapCase{"PointSnapOnBothAxes",
                 {-1, 3},
                 {1, 1},
                 [](BaseControl& b, PlacementRoom& r, FindControl& f) {
                     SnapPoint(b, r);
                     b.PropHorizontalSnapType = SnapType::PointSnap;
                     b.PropVerticalSnapType = SnapType::PointSnap;
                 },
                 {1, 2.5f}},
        SnapCase{"CharactersUseTheirOwnSnapTypes",
                 {-1, 3},
                 {1, 1},
                 [](BaseControl& b, PlacementRoom& r, FindControl& f) {
                     SnapPoint(b, r);
                     b.PropHorizontalSnapType = SnapType::PointSnap;  // not for characters
                     f.IsHuman = true;
                 },
                 {-1, 2}},
        // The limit box reaches 1 above the collider's bottom (1.8): a 1.5 high object is
        // lowered until its top is at 2.8.
        SnapCase{"HeightCapLowersATallObject",
                 {0, 3},
                 {1, 1.5f},
                 [](BaseControl& b, PlacementRoom&, FindControl&) { b.MaxObjectHeight = 1; },
                 {0, 1.3f}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Snap, ContentsOfACoveredPotStickOutAboveTheCover) {
    for (float height : {0.4f, 1.0f}) {
        PlacementRoom room;
        Prop pot = room.Surface("Pot", {0, 2}, 2);
        // The pot's front: a collider whose top is at 2.5.
        engine::Node* front = room.world.CreateNode("Front", pot.Node);
        front->SetWorldPosition({0, 2.25f, 50});
        auto* cover = front->AddComponent<engine::SpriteRenderer>();
        auto* box = front->AddComponent<engine::BoxCollider2D>();
        box->Size = {2, 0.5f};
        box->RefreshShape();
        Prop carrot = room.Add({"carrot", {0, 3}, {0.3f, height}});
        room.Frame();
        BaseControl& base = *pot.Base();
        base.MyBaseAttributes.HaveCover = true;
        base.Cover = cover;
        const float y = base.FindSnapPosition(*carrot.Find).y;
        // The carrot's top is at least 0.2 above the cover's top (2.5); a tall one stays on
        // the bottom of the pot.
        EXPECT_NEAR(y, height < 0.7f ? 2.7f - height : 2.0f, 1e-4f) << height;
    }
}

TEST(Snap, APlateLandsExactlyOnThePlateBelow) {
    PlacementRoom room;
    auto plate = [&](const char* name, glm::vec2 foot) {
        Prop p = room.Add({name, foot, {1.5f, 0.2f}, {{{0, 0.1f}, {1.5f, 0.1f}}}});
        p.Base()->MyBaseAttributes.MyStackType = BaseAttributes::StackType::Plate;
        return p;
    };
    Prop lower = plate("lower", {1, 2});
    Prop upper = plate("upper", {1.4f, 4});
    room.Frame();
    const glm::vec3 snap = lower.Base()->FindSnapPosition(*upper.Find);
    EXPECT_EQ(glm::vec2(snap), lower.Position());
}

TEST(Snap, TheNodeStandsSoThatTheFootIsOnThePlace) {
    PlacementRoom room;
    Prop table = room.Surface("table", {0, 2}, 4);
    Prop cup = room.Add({"cup", {0.5f, 3}, {1, 1}});
    Prop floor = room.Surface("floor", {0, -3}, 20);
    room.Frame();
    AttachData record;
    record.offset = {0.5f, 0};
    auto expectNear = [](glm::vec3 a, glm::vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_EQ(a.z, b.z);
    };
    // The foot is 0.5 below the middle of the cup.
    expectNear(table.Base()->CalculateTargetPos(*cup.Find, record), {0.5f, 2.5f, 50});
    // No prop stands with its middle less than half its height above y = 0.1.
    expectNear(floor.Base()->CalculateTargetPos(*cup.Find, record), {0.5f, 0.6f, 50});
    cup.Find->IsHuman = true;  // characters may stand lower
    expectNear(floor.Base()->CalculateTargetPos(*cup.Find, record), {0.5f, -2.5f, 50});
}

TEST(Snap, ATiltedObjectMeasuresItsFootAtItsLowestPoint) {
    PlacementRoom room;
    Prop book = room.Add({"book", {0, 4.75f}, {2, 0.5f}});
    room.Frame();
    EXPECT_FLOAT_EQ(book.Find->CalculateOffset(), -0.25f);
    EXPECT_EQ(glm::vec2(book.Find->BottomCenter()), glm::vec2(0, 4.75f));
    book.Node->SetLocalEulerZ(90);  // on its side: 0.5 wide, 2 high, around (0, 5)
    EXPECT_NEAR(book.Find->CalculateOffset(), -1, 1e-3f);
    EXPECT_NEAR(book.Find->BottomCenter().x, 0, 1e-3f);
    EXPECT_NEAR(book.Find->BottomCenter().y, 4, 1e-3f);
    EXPECT_EQ(book.Find->GetNode().Layer(), 0);  // back on its own layer after measuring
}

}  // namespace
}  // namespace game
