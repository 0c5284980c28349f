// Draw order: heights to orders, stacks listed back to front, covers, the carried layer and
// objects whose order is authored.
#include <gtest/gtest.h>

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/interaction/height_compare.h"
#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

TEST(DrawOrder, LowerFeetAreDrawnInFront) {
    // The order is the foot's height times -1000 as a whole number: -2.5 gives 2500 and 1.2 gives
    // -1200. A foot at -0.0004 comes to 0.4, which ends as 0, the same as a foot at exactly 0.
    const std::pair<float, int> cases[] = {{-2.5f, 2500}, {1.2f, -1200}, {-0.0004f, 0}, {0, 0}};
    for (auto [foot, order] : cases) {
        PlacementRoom room;
        Prop p = room.Add({"prop", {3, foot}, {1, 1}, {}, true, true});
        p.Sprite->OrderInLayer = 7;  // the renderer's own authored order is kept on top
        room.Frame();
        EXPECT_EQ(p.Layer->OrderValue, order) << foot;
        EXPECT_EQ(p.Sprite->OrderInLayer, order + 7) << foot;
        EXPECT_EQ(p.Sprite->SortingLayer, SortingLayers::Objects);
    }
}

// A table with a plate with a cake, put together by hand.
struct Stack {
    PlacementRoom room;
    Prop table, plate, cake;
    // Built from the bottom up: the plate is on the table before the cake goes on the plate, so
    // the cake joins a chain that already reaches the table.
    Stack() {
        table = room.Add({"table", {0, 1}, {4, 1}, {{{0, 0.5f}, {4, 0.2f}}}, true, true});
        plate = room.Add({"plate", {0, 2}, {1.5f, 0.2f}, {{{0, 0.1f}, {1.5f, 0.1f}}}, true, true});
        cake = room.Add({"cake", {0, 2.2f}, {0.8f, 0.5f}, {}, true, true});
        room.Frame();
        // With the flag set on both bases, the cake's base order is looked up through the plate to
        // the table. The whole stack then counts from the table's foot at 1, which is -1000.
        table.Base()->MyBaseAttributes.InheirtLayer = true;
        plate.Base()->MyBaseAttributes.InheirtLayer = true;
        Put(plate, table.Base());
        Put(cake, plate.Base());
        // The reset is asked of the cake, at the top of the stack, yet the tests expect numbers
        // that start from the table at the bottom.
        cake.Layer->ResetLayer(false);
    }
    // Names the target base directly, so the stack can be put together without any touch or drag.
    void Put(Prop& p, BaseControl* base) {
        p.Find->BasePreview = base;
        p.Find->TryAttach();
    }
};

TEST(DrawOrder, AStackIsDrawnTablePlateCakeAndRaisedWholeWhenCarried) {
    Stack s;
    const int table = s.table.Layer->OrderValue;
    EXPECT_EQ(table, -1000);
    // An object's order is the base order plus twice its place in the stack's list. Table, plate
    // and cake have places 0, 1 and 2, hence -1000, -998 and -996.
    EXPECT_EQ(s.plate.Layer->OrderValue, table + 2);
    EXPECT_EQ(s.cake.Layer->OrderValue, table + 4);
    EXPECT_EQ(s.cake.Sprite->OrderInLayer, table + 4);

    // The finger takes the table alone; the plate and the cake have to follow it into the raised
    // layer through their attachments.
    s.table.Touch->OnTouch({0, 1.5f, 50});
    for (const Prop* p : {&s.table, &s.plate, &s.cake}) {
        EXPECT_EQ(p->Sprite->SortingLayer, SortingLayers::Selection) << p->Node->Name;
        EXPECT_EQ(p->Layer->CurrentObjectLayer, SortingLayers::Selection);
    }
    EXPECT_EQ(s.cake.Sprite->OrderInLayer, table + 4);  // orders unchanged while carried
    s.table.Touch->OnDeTouch();
    for (const Prop* p : {&s.table, &s.plate, &s.cake})
        EXPECT_EQ(p->Sprite->SortingLayer, SortingLayers::Objects) << p->Node->Name;
    // After the release the relation is checked, not the numbers, so a table that comes down at
    // another height still passes.
    EXPECT_LT(s.table.Sprite->OrderInLayer, s.plate.Sprite->OrderInLayer);
    EXPECT_LT(s.plate.Sprite->OrderInLayer, s.cake.Sprite->OrderInLayer);
}

TEST(DrawOrder, ACarriedStackStaysRaisedWhenASecondFingerPutsSomethingOnIt) {
    Stack s;
    Prop crown = s.room.Add({"crown", {8, 1}, {0.6f, 0.4f}, {}, true, true});
    s.room.Frame();
    s.table.Touch->OnTouch({0, 1.5f, 50});
    crown.Touch->OnTouch({8, 1.2f, 50});
    // The preview has to be set before the finger lifts, because letting go is what attaches the
    // crown to the plate.
    crown.Find->BasePreview = s.plate.Base();
    // Letting go normally returns an object to the room's layer. Here the crown lands on a plate
    // whose table is still held, so it must stay raised with them.
    crown.Touch->OnDeTouch();
    ASSERT_EQ(crown.On(), s.plate.Base());
    for (const Prop* p : {&s.table, &s.plate, &s.cake, &crown})
        EXPECT_EQ(p->Sprite->SortingLayer, SortingLayers::Selection) << p->Node->Name;

    // The crown's own touch ended earlier, so it can come down now only as part of the table's
    // stack.
    s.table.Touch->OnDeTouch();
    for (const Prop* p : {&s.table, &s.plate, &s.cake, &crown})
        EXPECT_EQ(p->Sprite->SortingLayer, SortingLayers::Objects) << p->Node->Name;
    EXPECT_LT(s.plate.Sprite->OrderInLayer, crown.Sprite->OrderInLayer);
}

TEST(DrawOrder, StackListingGoesFromTheTopCarrierDown) {
    Stack s;
    // GetParent climbs to the topmost carrier, the table, not to the plate directly below the
    // cake. Listing from there gives the complete stack whichever member was asked.
    const auto list = s.cake.Layer->SortAllLayers(*s.cake.Layer->GetParent(*s.cake.Layer));
    EXPECT_EQ(list, (std::vector<LayerControl*>{s.table.Layer, s.plate.Layer, s.cake.Layer}));
    EXPECT_EQ(s.cake.Layer->GetParent(*s.cake.Layer), s.table.Layer);
    // Inheriting bases order what they carry by the carrier's height.
    EXPECT_EQ(s.cake.Layer->GetBaseLayer(*s.cake.Layer), s.table.Layer->CalculateBaseLayerOrder());
    // Clearing the flag on the nearest base is enough: the cake falls back to its own height,
    // although the table's base still inherits.
    s.plate.Base()->MyBaseAttributes.InheirtLayer = false;
    EXPECT_EQ(s.cake.Layer->GetBaseLayer(*s.cake.Layer), s.cake.Layer->CalculateBaseLayerOrder());
}

TEST(DrawOrder, OfTwoObjectsOnOneBaseTheHigherSeatIsDrawnBehind) {
    PlacementRoom room;
    // A shelf whose top slopes: two places at different heights.
    Prop shelf = room.Add({"shelf", {0, 1}, {6, 1}, {{{0, 0.5f}, {6, 0.2f}}}, false});
    Prop high = room.Add({"high", {-2, 4}});
    Prop low = room.Add({"low", {2, 4}});
    room.Frame();
    shelf.Base()->MyBaseAttributes.InheirtLayer = true;
    // The low one is attached first, so the expected list, with the high one ahead, can't come
    // from the order of attaching.
    for (Prop* p : {&low, &high}) {
        p->Find->BasePreview = shelf.Base();
        p->Find->TryAttach();
    }
    // Raise one place: its record's offset is its place on the base.
    shelf.Base()->FindAttachData(*high.Find)->offset.y = 0.3f;
    // No frame has run since the offset changed, so the difference comes from the attachment
    // record. With the flag set, the key is the node's world height instead.
    EXPECT_GT(HeightCompare{}.Key(*high.Layer), HeightCompare{}.Key(*low.Layer));
    EXPECT_FLOAT_EQ(HeightCompare{true}.Key(*high.Layer), high.Node->WorldPosition().y);
    const auto list = shelf.Layer->SortAllLayers(*shelf.Layer);
    EXPECT_EQ(list, (std::vector<LayerControl*>{shelf.Layer, high.Layer, low.Layer}));
}

TEST(DrawOrder, ACoverIsDrawnAfterWhatItCoversAndBeforeWhatFollows) {
    PlacementRoom room;
    // A stove with a pot (covered, higher) and a pan (lower) on two bases.
    Prop stove = room.Add(
        {"stove", {0, 1}, {6, 1}, {{{-1.5f, 0.8f}, {2, 0.2f}}, {{1.5f, 0.5f}, {2, 0.2f}}}, false});
    auto* lid = stove.Node->AddComponent<engine::SpriteRenderer>();
    // Steam over the pot: a second cover of another kind of renderer.
    auto* steam = room.world.CreateNode("steam")->AddComponent<engine::ParticleEmitter>();
    Prop carrot = room.Add({"carrot", {-1.5f, 5}});
    Prop pan = room.Add({"pan", {1.5f, 5}});
    room.Frame();
    // The pot's base is at 0.8 and the pan's at 0.5, so the pot with its cover comes first in the
    // list and the pan after it.
    BaseControl* pot = stove.Base(0);
    pot->MyBaseAttributes.HaveCover = true;
    pot->MyBaseAttributes.InheirtLayer = true;
    pot->Cover = lid;
    pot->Cover2 = steam;
    stove.Base(1)->MyBaseAttributes.InheirtLayer = true;
    carrot.Find->BasePreview = pot;
    carrot.Find->TryAttach();
    pan.Find->BasePreview = stove.Base(1);
    pan.Find->TryAttach();
    stove.Layer->ResetLayer(false);
    const auto list = stove.Layer->SortAllLayers(*stove.Layer);
    // The null entry is no object but the place kept free for the pot's covers. Code that walks
    // this list has to expect it.
    ASSERT_EQ(list, (std::vector<LayerControl*>{stove.Layer, carrot.Layer, nullptr, pan.Layer}));
    const int base = stove.Layer->OrderValue;
    // The gap is at place 2, and 2 times 2 is 4. The carrot before it gets 2 and the pan after it
    // gets 6, all counted from the stove's order.
    EXPECT_EQ(pot->LayerCache, 4);
    EXPECT_EQ(carrot.Layer->OrderValue, base + 2);
    EXPECT_EQ(lid->OrderInLayer, base + 4);  // the gap's place
    EXPECT_EQ(steam->OrderInLayer, base + 4);
    EXPECT_EQ(pan.Layer->OrderValue, base + 6);
}

TEST(DrawOrder, AuthoredOrderStaysThroughPickUpAndRelease) {
    PlacementRoom room;
    Prop lamp = room.Add({"lamp", {0, 2}, {1, 1}, {}, true, true});
    // Flag, layer and order are set before the first frame, which would otherwise add the object's
    // order to the sprite's: -2000 + 42 = -1958.
    lamp.Layer->DONTINIT = true;
    lamp.Sprite->SortingLayer = SortingLayers::Background;
    lamp.Sprite->OrderInLayer = 42;
    room.Frame();
    EXPECT_EQ(lamp.Layer->OrderValue, -2000);  // it still has an order for picking
    lamp.Touch->OnTouch({0, 2, 50});
    // A frame passes while the lamp is held, so a write made during the frame would be caught as
    // well as one made by the touch.
    room.Frame();
    lamp.Touch->OnDeTouch();
    EXPECT_EQ(lamp.Sprite->SortingLayer, SortingLayers::Background);
    EXPECT_EQ(lamp.Sprite->OrderInLayer, 42);
}

TEST(DrawOrder, ABaseOnTheObjectsOwnNodeListsItsObjectsTwice) {
    PlacementRoom room;
    Prop seat;
    BaseControl* own = nullptr;
    {
        // A base on the object's root node stands twice in its module list.
        engine::Node* root = room.world.CreateNode("bench");
        engine::World::BuildScope scope(room.world, root);
        root->SetWorldPosition({5, 1, 50});
        seat.Node = root;
        seat.Object = root->AddComponent<MavuObject>();
        seat.Layer = root->AddComponent<LayerControl>();
        own = root->AddComponent<BaseControl>();
        own->SnapWithProp = true;
        own->SnapLimit = 9;
    }
    Prop doll = room.Add({"doll", {5, 3}});
    room.Frame();
    doll.Find->BasePreview = own;
    doll.Find->TryAttach();
    seat.Layer->ResetLayer(false);
    const auto list = seat.Layer->SortAllLayers(*seat.Layer);
    EXPECT_EQ(list, (std::vector<LayerControl*>{seat.Layer, doll.Layer, doll.Layer}));
    // The doll has places 1 and 2, and the later one decides: 2 times 2 is 4. If the first place
    // counted, the sum would end in 2.
    EXPECT_EQ(doll.Layer->OrderValue, doll.Layer->CalculateBaseLayerOrder() + 4);
}

TEST(DrawOrder, ACharactersSkeletonIsOrderedWithItsObjectTheMomentItIsCarriedOrLands) {
    PlacementRoom room;
    Prop table = room.Add({"table", {0, 1}, {4, 1}, {{{0, 0.5f}, {4, 0.2f}}}, true, true});
    engine::SkeletonRenderer* skeleton = nullptr;
    // The callback adds the skeleton to the doll's root while the prop is built and hands its
    // address to the local pointer, which stays null until Add has run.
    PropSpec spec{"doll", {0, 4}, {1, 2}, {}, true, false, [&](engine::Node& root) {
                      skeleton = root.AddComponent<engine::SkeletonRenderer>();
                      skeleton->SkeletonDataPath = "characters/dwarf.json";
                      skeleton->OrderInLayer = 3;  // authored: kept above the object's order
                  }};
    Prop doll = room.Add(spec);
    room.Frame();

    doll.Touch->OnTouch({0, 5, 50});
    // No frame runs between the touch and this check, so the touch itself has to pass the layer on
    // to the skeleton.
    EXPECT_EQ(skeleton->SortingLayer, SortingLayers::Selection);
    EXPECT_EQ(skeleton->OrderInLayer, doll.Layer->OrderValue + 3);

    // Let go over the table: back in the room's layer in its new place before any frame is drawn.
    doll.Find->BasePreview = table.Base();
    doll.Touch->OnDeTouch();
    ASSERT_EQ(doll.Find->CurrentAttachment.Get(), table.Base());
    EXPECT_EQ(skeleton->SortingLayer, SortingLayers::Objects);
    // Compared with the order the doll has now, since landing on the table may have changed it
    // from the one it was carried with.
    EXPECT_EQ(skeleton->OrderInLayer, doll.Layer->OrderValue + 3);
}

}  // namespace
}  // namespace game
