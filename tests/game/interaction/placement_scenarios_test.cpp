// Whole drags in small rooms: a child picks a prop up, carries it and lets go, and it lands
// where it should, on the right base, drawn in front of or behind the right things.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter_helpers.h"
#include "game/interaction/open_control.h"
#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

// The table spans x -2..2 with its top at y = 2. A cup 0.6 wide let go at x = 0.5 covers 0.2..0.8,
// so neither end pushes it sideways and only its height changes, from 4 to 2.
TEST(Placement, ACupDroppedAboveTheTableLandsOnItsTopStraightBelow) {
    PlacementRoom room;
    room.Floor(1);
    Prop table = room.Surface("table", {0, 2}, 4);
    Prop cup = room.Add({"cup", {6, 1}, {0.6f, 0.8f}});
    room.Frame();
    room.Carry(cup, {0.5f, 4});
    EXPECT_EQ(cup.On(), table.Base());
    EXPECT_TRUE(cup.Find->Arrived);
    EXPECT_NEAR(cup.FootPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(cup.FootPosition().y, 2, 1e-4f);
    EXPECT_EQ(cup.Node->Parent(), &table.Base()->GetNode());  // it rides along with the table
    EXPECT_FALSE(cup.Move->Shaking);
}

// The floor ends at x = 10 and the cup is let go at x = 30, so a search downwards finds nothing
// and the one upwards has to supply the base.
TEST(Placement, ReleasedInTheAirWithNothingBelowItGoesToTheFirstBaseAbove) {
    PlacementRoom room;
    room.Floor(1, 20);  // spans x -10..10
    Prop shelf = room.Surface("shelf", {30, 8}, 2);
    Prop cup = room.Add({"cup", {5, 1}, {0.6f, 0.8f}});
    room.Frame();
    room.Carry(cup, {30, 4});
    EXPECT_EQ(cup.On(), shelf.Base());
    // It rose to the shelf: its foot on the shelf's nearest point, the bottom edge.
    EXPECT_NEAR(cup.FootPosition().y, 7.8f, 1e-4f);
}

TEST(Placement, ReleasedWhereNoBaseIsFoundItFallsStraightDownToTheFloorLine) {
    // Let go above the floor line, and below it (where a room shows nothing any more).
    for (const glm::vec2 drop : {glm::vec2(4, 5), glm::vec2(-2, -3)}) {
        PlacementRoom room;
        Prop cup = room.Add({"cup", {0, 3}});
        room.Frame();
        room.Grab(cup, {0, 3});
        room.DragTo(cup, drop);
        const float letGoX = cup.FootPosition().x;
        room.Release(cup);
        room.Seconds(1);
        EXPECT_EQ(cup.On(), nullptr);
        EXPECT_NEAR(cup.FootPosition().x, letGoX, 1e-4f);
        EXPECT_NEAR(cup.FootPosition().y, GameTunables::FloorLine, 1e-4f) << drop.y;
        EXPECT_FALSE(cup.Move->FallingFree);
        // Resting there, it stays.
        room.Seconds(0.5f);
        EXPECT_NEAR(cup.FootPosition().y, GameTunables::FloorLine, 1e-4f);
    }
}

TEST(Placement, TwoFingersLettingGoOverABaseForOneThingInTheSameFrameFillItOnce) {
    PlacementRoom room;
    room.Floor(1);
    Prop table = room.Surface("table", {0, 2}, 4);
    Prop plate = room.Add({"plate", {-6, 1}, {1.5f, 0.2f}, {{{0, 0.1f}, {1.5f, 0.1f}}}});
    plate.Base()->SnapLimit = 1;
    Prop red = room.Add({"red cup", {6, 1}, {0.6f, 0.8f}});
    Prop blue = room.Add({"blue cup", {8, 1}, {0.6f, 0.8f}});
    room.Frame();
    room.Carry(plate, {0, 2.15f});
    ASSERT_EQ(plate.On(), table.Base());
    // Both cups are carried over the empty plate; each previews it.
    for (Prop* cup : {&red, &blue}) {
        cup->Touch->OnTouch({cup->FootPosition(), 50});
        cup->Touch->OnTouchPositionChanged({0, 2.2f, 50});
    }
    room.Frames(10);
    for (Prop* cup : {&red, &blue}) cup->Touch->OnTouchPositionChanged({0, 2.2f, 50});
    ASSERT_EQ(red.Find->BasePreview.Get(), plate.Base());
    ASSERT_EQ(blue.Find->BasePreview.Get(), plate.Base());
    red.Touch->OnDeTouch();
    blue.Touch->OnDeTouch();
    room.Seconds(1.5f);
    EXPECT_EQ(red.On(), plate.Base());
    EXPECT_EQ(blue.On(), table.Base());  // refused by the full plate, it takes the next best
    EXPECT_EQ(plate.Base()->Count(), 1);
}

TEST(Placement, PropsLetGoOnOneSpotAreSpreadALittleApartOnTheSurface) {
    PlacementRoom room;
    room.Floor(1);
    Prop table = room.Surface("table", {0, 2}, 4);
    std::vector<Prop> cups;
    for (int i = 0; i < 5; ++i) cups.push_back(room.Add({"cup", {6.0f + i, 1}, {0.6f, 0.8f}}));
    room.Frame();
    for (Prop& cup : cups) room.Carry(cup, {1.5f, 2.4f});
    std::vector<float> xs;
    for (const Prop& cup : cups) {
        EXPECT_EQ(cup.On(), table.Base());
        EXPECT_NEAR(cup.FootPosition().y, 2, 1e-4f);
        // Each on the table (it spans -2 .. 2; an edge may hang over by half a probe).
        EXPECT_GE(cup.FootPosition().x - 0.3f, -2.05f - 1e-4f);
        EXPECT_LE(cup.FootPosition().x + 0.3f, 2.05f + 1e-4f);
        xs.push_back(cup.FootPosition().x);
    }
    EXPECT_NEAR(xs[0], 1.5f, 1e-4f);  // the first lands where it was let go
    std::sort(xs.begin(), xs.end());
    // Half a cup's width apart, give or take the clearance: every one in sight.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 0.24f) << i;

    // Let go on a free spot, a prop lands exactly there.
    Prop saucer = room.Add({"saucer", {12, 1}, {0.4f, 0.2f}});
    room.Frame();
    room.Carry(saucer, {-1.7f, 2.4f});
    EXPECT_NEAR(saucer.FootPosition().x, -1.7f, 1e-4f);
}

TEST(Placement, APlateWithACakeCarriedToTheTableTakesTheCakeAlongInFront) {
    PlacementRoom room;
    room.Floor(1);
    Prop table = room.Surface("table", {3, 2}, 4);
    table.Base()->MyBaseAttributes.InheirtLayer = true;
    // A base is given by the middle of its top edge, measured from the prop's middle, and by its
    // size. Here the top is 0.1 above the middle of a plate 0.2 high, which is the plate's upper
    // edge.
    Prop plate =
        room.Add({"plate", {-5, 0.5f}, {1.5f, 0.2f}, {{{0, 0.1f}, {1.5f, 0.1f}}}, true, true});
    plate.Base()->MyBaseAttributes.InheirtLayer = true;
    Prop cake = room.Add({"cake", {-8, 0.5f}, {0.8f, 0.5f}, {}, true, true});
    room.Frame();
    room.Carry(plate, {-5, 0.8f});
    room.Carry(cake, {-5, plate.FootPosition().y + 0.3f});
    ASSERT_EQ(cake.On(), plate.Base());

    room.Carry(plate, {3, 2.05f});
    EXPECT_EQ(plate.On(), table.Base());
    EXPECT_EQ(cake.On(), plate.Base());
    EXPECT_NEAR(cake.FootPosition().x, 3, 1e-4f);
    // The plate's middle is 0.1 above its foot and its base's top another 0.1 above that, hence
    // 0.2. The cake was never touched during this carry; it kept its place because it rides on the
    // plate.
    EXPECT_NEAR(cake.FootPosition().y, plate.FootPosition().y + 0.2f, 1e-4f);
    // Drawn table, plate, cake: each carried thing right after its carrier.
    const int tableOrder = table.Layer->OrderValue;
    // Each level of carrying adds 2 to the order: table n, plate n + 2, cake n + 4.
    EXPECT_EQ(plate.Sprite->OrderInLayer, tableOrder + 2);
    EXPECT_EQ(cake.Sprite->OrderInLayer, tableOrder + 4);
    EXPECT_EQ(cake.Sprite->SortingLayer, SortingLayers::Objects);
}

TEST(Placement, AStackOfPlatesTakesACakeOnlyOnTheTopPlate) {
    PlacementRoom room;
    room.Floor(1);
    Prop table = room.Surface("table", {0, 2}, 6);
    table.Base()->MyBaseAttributes.InheirtLayer = true;
    // Both plates need the Plate stack type, since that is what makes one land exactly on the
    // other instead of on its upper edge where it was dropped.
    auto plate = [&](const char* name, float x) {
        Prop p = room.Add({name, {x, 0.5f}, {1.5f, 0.2f}, {{{0, 0.1f}, {1.5f, 0.1f}}}});
        p.Base()->MyBaseAttributes.MyStackType = BaseAttributes::StackType::Plate;
        p.Base()->MyBaseAttributes.InheirtLayer = true;
        return p;
    };
    Prop lower = plate("lower", -6);
    Prop upper = plate("upper", -9);
    Prop cake = room.Add({"cake", {-12, 0.5f}, {0.8f, 0.5f}});
    room.Frame();
    room.Carry(lower, {0, 2.05f});
    // Let go 0.3 to the side on purpose: an ordinary prop would keep x = 0.3, while a plate must
    // be pulled to the middle of the plate below.
    room.Carry(upper, {0.3f, 2.25f});
    ASSERT_EQ(lower.On(), table.Base());
    ASSERT_EQ(upper.On(), lower.Base());
    // Exactly on the plate below.
    EXPECT_NEAR(upper.FootPosition().x, lower.Position().x, 1e-4f);
    // The upper foot goes to the lower plate's middle, not to its top. With the lower foot at 2
    // the middle is at 2.1, so the plates overlap by half their height of 0.2.
    EXPECT_NEAR(upper.FootPosition().y, lower.Position().y, 1e-4f);
    room.Carry(cake, {0.1f, upper.FootPosition().y + 0.3f});
    EXPECT_EQ(cake.On(), upper.Base());
    // The one thing on the lower plate is the upper plate; the cake must not be recorded there as
    // well.
    EXPECT_EQ(lower.Base()->Count(), 1);
}

// A cupboard: an open look holding a shelf, a closed look; both tappable.
struct Cupboard {
    Prop Box;
    OpenControl* Door = nullptr;
    TouchControl* OpenLook = nullptr;
    TouchControl* ClosedLook = nullptr;
    BaseControl* Shelf = nullptr;
};

Cupboard MakeCupboard(PlacementRoom& room) {
    Cupboard c;
    engine::Node* root = room.world.CreateNode("cupboard");
    engine::World::BuildScope scope(room.world, root);
    root->SetWorldPosition({0, 3, 50});
    c.Box.Node = root;
    c.Box.Object = root->AddComponent<MavuObject>();
    c.Box.Layer = root->AddComponent<LayerControl>();
    c.Door = root->AddComponent<OpenControl>();
    // Both looks get the same 3 x 3 box around the cupboard's middle, so whichever one is active
    // takes the tap.
    auto look = [&](const char* name) {
        engine::Node* node = room.world.CreateNode(name, root);
        node->SetLayer(room.Layer("Selection"));
        node->AddComponent<engine::BoxCollider2D>()->Size = {3, 3};
        return node;
    };
    engine::Node* open = look("Open");
    c.OpenLook = open->AddComponent<TouchControl>();
    // The shelf belongs to the open look, so it and whatever rides on it are switched off together
    // with that look. Its top is 0.5 above the cupboard's middle, at y = 3.5.
    c.Shelf = room.AddBase(*open, {{0, 0.5f}, {2.5f, 0.2f}});
    c.Shelf->SnapLimit = 0;  // it takes things only while open, without a count limit then
    engine::Node* closed = look("Closed");
    c.ClosedLook = closed->AddComponent<TouchControl>();
    c.Door->OpenObj = open;
    c.Door->CloseObj = closed;
    // The door sets IgnoreLimit on this base when it opens and clears it when it closes, which is
    // how a limit of 0 stops applying while the cupboard is open.
    c.Door->Basecontrol = c.Shelf;
    return c;
}

TEST(Placement, AClosedCupboardRefusesAToyUntilOpenedAndHidesItWhenClosed) {
    PlacementRoom room;
    room.Floor(1);
    Cupboard cupboard = MakeCupboard(room);
    Prop toy = room.Add({"toy", {6, 0.5f}, {0.5f, 0.5f}});
    // The door takes up its closed state in the first frame, so nothing about it can be checked
    // before this.
    room.Frame();
    ASSERT_FALSE(cupboard.Door->Opening);

    room.Carry(toy, {0, 3.7f});  // over the shelf, behind the closed door
    // Only the shelf is ruled out; where else the toy lands does not matter here.
    EXPECT_NE(toy.On(), cupboard.Shelf);

    cupboard.ClosedLook->OnClick({0, 3, 50});
    ASSERT_TRUE(cupboard.Door->Opening);
    room.Carry(toy, {0, 3.7f});
    EXPECT_EQ(toy.On(), cupboard.Shelf);
    EXPECT_TRUE(toy.Node->ActiveInHierarchy());

    cupboard.OpenLook->OnClick({0, 3, 50});
    EXPECT_FALSE(cupboard.Door->Opening);
    // Checked before any further frame: the toy must vanish in the same call that closes the door.
    EXPECT_FALSE(toy.Node->ActiveInHierarchy());  // inside the closed cupboard
    // A few frames while hidden show that being inactive does not make the toy lose its base.
    room.Frames(5);
    cupboard.ClosedLook->OnClick({0, 3, 50});
    EXPECT_TRUE(toy.Node->ActiveInHierarchy());
    EXPECT_EQ(toy.On(), cupboard.Shelf);
    EXPECT_NEAR(toy.FootPosition().y, 3.5f, 1e-4f);
}

TEST(Placement, APropInACoveredPotStandsAboveTheLidAndIsDrawnBehindIt) {
    PlacementRoom room;
    room.Floor(1);
    Prop pot = room.Surface("pot", {0, 2}, 2);
    engine::Node* front = room.world.CreateNode("Front", pot.Node);
    front->SetWorldPosition({0, 2.5f, 50});
    auto* lid = front->AddComponent<engine::SpriteRenderer>();
    auto* box = front->AddComponent<engine::BoxCollider2D>();
    box->Size = {2, 0.6f};  // top at 2.8
    box->RefreshShape();
    BaseControl& base = *pot.Base();
    base.MyBaseAttributes.HaveCover = true;
    base.MyBaseAttributes.InheirtLayer = true;
    base.Cover = lid;
    Prop carrot = room.Add({"carrot", {5, 0.5f}, {0.3f, 0.4f}, {}, true, true});
    room.Frame();
    room.Carry(carrot, {0, 3.2f});
    ASSERT_EQ(carrot.On(), &base);
    // Its top sticks out 0.2 above the lid's top.
    EXPECT_NEAR(carrot.FootPosition().y + 0.4f, 2.8f + 0.2f, 1e-4f);
    EXPECT_GT(lid->OrderInLayer, carrot.Sprite->OrderInLayer);
}

TEST(Placement, ATableNeverGoesOntoAPlateItCarries) {
    PlacementRoom room;
    room.Floor(1);
    Prop table = room.Add({"table", {0, 0.5f}, {4, 1.5f}, {{{0, 0.75f}, {4, 0.2f}}}});
    Prop plate = room.Add({"plate", {8, 0.5f}, {1.5f, 0.2f}, {{{0, 0.1f}, {1.5f, 0.1f}}}});
    Prop cup = room.Add({"cup", {-8, 0.5f}, {0.4f, 0.4f}});
    table.Base()->MyBaseAttributes.InheirtLayer = true;
    room.Frame();
    room.Carry(table, {0, 0.6f});
    // The table is 1.5 high, so with its foot at 0.6 its top is at 2.1 and the plate is let go
    // just above it.
    room.Carry(plate, {0, 2.15f});
    room.Carry(cup, {0, plate.FootPosition().y + 0.25f});
    ASSERT_EQ(plate.On(), table.Base());
    ASSERT_EQ(cup.On(), plate.Base());

    // Carried around, the table passes right under its own plate and cup; it lands on the floor.
    room.Carry(table, {-3, 0.7f});
    EXPECT_NE(table.On(), plate.Base());
    // Refusing its own plate must not leave the table hanging free; it still has to find another
    // base.
    EXPECT_NE(table.On(), nullptr);
    EXPECT_EQ(plate.On(), table.Base());
    EXPECT_EQ(cup.On(), plate.Base());

    // A stale preview of the plate (or of something on it) is refused on release as well.
    for (BaseControl* stale : {plate.Base(), table.Base()}) {
        room.Grab(table, table.FootPosition());
        // Set by hand after the grab, with no drag in between that could choose a new preview, so
        // the release itself has to refuse it. The second value is the table's own base.
        table.Find->BasePreview = stale;
        room.Release(table);
        room.Seconds(1);
        EXPECT_NE(table.On(), plate.Base());
        EXPECT_NE(table.On(), table.Base());
        EXPECT_NE(table.On(), nullptr);
    }
}

TEST(Placement, DestroyingAPropOnAPlateLeavesThePlatesRecordClean) {
    PlacementRoom room;
    room.Floor(1);
    Prop plate = room.Add({"plate", {0, 0.5f}, {1.5f, 0.2f}, {{{0, 0.1f}, {1.5f, 0.1f}}}});
    Prop cake = room.Add({"cake", {5, 0.5f}, {0.8f, 0.5f}});
    room.Frame();
    room.Carry(plate, {0, 0.6f});
    room.Carry(cake, {0, 0.9f});
    ASSERT_EQ(plate.Base()->Count(), 1);
    room.world.Destroy(cake.Node);
    room.Frame();
    EXPECT_TRUE(plate.Base()->Attachments.empty());
    // Ordering goes through what the plate carries, so it is run once more after the cake is gone.
    plate.Layer->ResetLayer(false);  // nothing left to order but the plate
    room.Frames(3);
}

TEST(Placement, DestroyingACarrierFreesWhatSitsOnItOrTravelsToIt) {
    PlacementRoom room;
    room.Floor(1);
    Prop table = room.Surface("table", {0, 2}, 4);
    Prop plate = room.Add({"plate", {-5, 0.5f}, {1.5f, 0.2f}});
    Prop cup = room.Add({"cup", {5, 0.5f}, {0.4f, 0.4f}});
    room.Frame();
    room.Carry(plate, {-1, 2.5f});
    ASSERT_EQ(plate.On(), table.Base());
    // Grab, drag and release are separate here because after a whole Carry the cup would already
    // have arrived.
    room.Grab(cup, cup.FootPosition());
    room.DragTo(cup, {1, 6});
    room.Release(cup);  // on its way down to the table
    // The cup counts as on the table from the moment of release, but it becomes a child of the
    // table only on arrival. That difference decides below which prop is destroyed with the table
    // and which is set free.
    ASSERT_EQ(cup.On(), table.Base());
    ASSERT_FALSE(cup.Find->Arrived);
    // A handle turns false once its node is gone, so it can still be asked after the table has
    // been destroyed.
    engine::Handle<engine::Node> plateNode = plate.Node;
    room.world.Destroy(table.Node);
    room.Frame();
    EXPECT_FALSE(plateNode);  // it had arrived and was riding on the table
    EXPECT_EQ(cup.On(), nullptr);
    EXPECT_FALSE(cup.Find->Arrived);
    const glm::vec2 stopped = cup.Position();
    room.Seconds(1);
    EXPECT_EQ(cup.Position(), stopped);
    EXPECT_EQ(cup.Node->Parent(), nullptr);
}

TEST(Placement, AnObjectIsNeverOnTwoBases) {
    PlacementRoom room;
    Prop left = room.Surface("left", {-3, 2}, 2);
    Prop right = room.Surface("right", {3, 2}, 2);
    Prop cup = room.Add({"cup", {0, 5}});
    room.Frame();
    // The preview is set directly and no drag takes place, so the second TryAttach alone must take
    // the cup off the first base.
    cup.Find->BasePreview = left.Base();
    cup.Find->TryAttach();
    cup.Find->BasePreview = right.Base();
    cup.Find->TryAttach();
    EXPECT_EQ(cup.On(), right.Base());
    EXPECT_EQ(left.Base()->Count(), 0);
    EXPECT_EQ(right.Base()->Count(), 1);
}

TEST(Placement, TwoBasesUnderAReleasedObjectTheFrontmostWins) {
    PlacementRoom room;
    Prop back = room.Surface("back", {0, 2}, 4);
    Prop front = room.Surface("front", {0, 1.8f}, 4);  // lower: drawn in front
    Prop cup = room.Add({"cup", {6, 0.5f}, {0.4f, 0.4f}});
    room.Frame();
    // The foot at 2.05 is nearer to the back top at 2 than to the front one at 1.8, so choosing by
    // distance would give the wrong base.
    room.Carry(cup, {0, 2.05f});
    EXPECT_EQ(cup.On(), front.Base());
    (void)back;
}

// A big prop reaches, by its size, bases well above the finger that carries it: it lands on the
// surface under the finger when that takes it, and on one around it only when that refuses. A
// small prop let go just under a plate's top still lands on the plate in front of the table.
TEST(Placement, APropLandsOnTheSurfaceUnderTheFingerWhenThatTakesIt) {
    enum class Lands { Floor, Ledge, Plate };
    struct Case {
        const char* Name;
        glm::vec2 Size;  // the prop's
        glm::vec2 Drop;  // where the finger, holding the prop by its foot, lets go
        bool FloorFull;  // the floor refuses
        Lands Where;
    };
    const Case cases[] = {
        {"big prop over the floor, a ledge within its reach",
         {2, 2},
         {0, 2.9f},
         false,
         Lands::Floor},
        {"big prop over a full floor", {2, 2}, {0, 2.9f}, true, Lands::Ledge},
        {"small prop just under a plate's top", {0.6f, 0.6f}, {-3.8f, 2.8f}, false, Lands::Plate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlacementRoom room;
        Prop floor = room.Floor(3);  // the floor spans y 2.2..3
        floor.Base()->SnapLimit = c.FloorFull ? 0 : 99;
        Prop ledge = room.Surface("ledge", {1.6f, 4.3f}, 2);
        Prop plate = room.Surface("plate", {-4, 3.05f}, 1, 0.1f);
        Prop prop = room.Add({"prop", {-8, 2.5f}, c.Size});
        room.Frame();
        room.Carry(prop, c.Drop);
        const Prop& expected =
            c.Where == Lands::Floor ? floor : (c.Where == Lands::Ledge ? ledge : plate);
        const BaseControl* on = prop.On();
        EXPECT_EQ(on, expected.Base())
            << "on " << (on ? on->MavuObject->GetNode().Name : "nothing");
    }
}

TEST(Placement, WithoutAFingerTheFrontmostBaseAroundAPropIsItsBase) {
    // How an authored room's props are put on their bases: by what is around them, as before.
    PlacementRoom room;
    room.Floor(3);
    Prop ledge = room.Surface("ledge", {1.6f, 4.3f}, 2);
    Prop crate = room.Add({"crate", {0, 2.9f}, {2, 2}});
    room.Frame();
    EXPECT_EQ(crate.Find->FindBaseNearBy(), ledge.Base());
    EXPECT_NE(crate.Find->FindBaseNearBy(glm::vec2(0, 2.9f)), ledge.Base());
}

TEST(Placement, SmallObjectsLookForBasesHalfAUnitAroundThem) {
    PlacementRoom room;
    Prop table = room.Surface("table", {0, 2}, 2);
    Prop bead = room.Add({"bead", {0, 2.35f}, {0.2f, 0.2f}});
    room.Frame();
    EXPECT_EQ(bead.Find->FindBaseNearBy(), table.Base());  // its middle 0.45 above the top
    // The node is the bead's middle, now 0.55 above the top and so outside the half unit. A search
    // straight down still reaches the table from there.
    bead.Node->SetWorldPosition({0, 2.55f, 50});
    EXPECT_EQ(bead.Find->FindBaseNearBy(), nullptr);
    EXPECT_EQ(bead.Find->FindBaseByDirection({0, -1}), table.Base());
    EXPECT_EQ(bead.Find->FindBaseByDirection({0, 1}), nullptr);
}

}  // namespace
}  // namespace game
