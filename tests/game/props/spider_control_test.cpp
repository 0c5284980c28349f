// The spider in a small room: its trip down into the bag and back, what it brings up, and what it
// keeps when the bag is empty.
#include "game/props/toys/spider_control.h"

#include <gtest/gtest.h>

#include "../interaction/placement_room.h"
#include "engine/render/sprite_renderer.h"

namespace game::testing {
namespace {

// Sends the spider on its trip by calling its touch control and letting the room's time run, then
// checks the gift, the sprite and the thread. SetUp builds the spider by hand, since it needs a
// base of its own on a child node. Gift puts a prop straight onto the bag's base without dragging
// it, and Trip waits out the whole way down and up. A catch shows in three places that must agree:
// CurrentGift, the base the gift is on, and the spider's sprite.
class SpiderControlTest : public ::testing::Test {
protected:
    PlacementRoom room;
    Prop bag, spiderProp;
    SpiderControl* spider = nullptr;
    BaseControl* hang = nullptr;

    void SetUp() override {
        bag = room.Surface("bag", {0, 1.0f}, 2);
        // The spider: its first child is where a gift hangs, a base of its own.
        engine::Node* root = room.world.CreateNode("spider");
        {
            engine::World::BuildScope scope(room.world, root);
            root->SetWorldPosition({0, SpiderControl::TopY, 50});
            root->SetLayer(room.Layer("Selection"));
            // Created before the thread, so that it is the root's first child.
            engine::Node* point = room.world.CreateNode("Hang", root);
            point->SetLocalPosition({0, -0.95f, 0});
            point->SetLayer(room.Layer("Base"));
            hang = point->AddComponent<BaseControl>();
            hang->SnapWithProp = true;
            hang->SnapLimit = 1;
            point->AddComponent<engine::BoxCollider2D>()->Size = {0.6f, 0.4f};
            spiderProp.Node = root;
            spiderProp.Object = root->AddComponent<MavuObject>();
            spiderProp.Touch = root->AddComponent<TouchControl>();
            spiderProp.Sprite = root->AddComponent<engine::SpriteRenderer>();
            spiderProp.Sprite->Sprite = "spider";
            root->AddComponent<engine::BoxCollider2D>()->Size = {1.3f, 1.1f};
            spider = root->AddComponent<SpiderControl>();
            spider->GrabbingSpider = "grabbing";
            spider->SpiderLine =
                room.world.CreateNode("Thread", root)->AddComponent<engine::SpriteRenderer>();
        }
        spider->GiftBag = bag.Base();
    }

    Prop Gift(float x) {
        PropSpec spec;
        spec.Foot = {x, 1.0f};
        spec.Size = {0.4f, 0.4f};
        Prop gift = room.Add(spec);
        room.Frame();
        gift.Find->AttachRestored(*bag.Base());
        return gift;
    }
    void Trip() {
        spiderProp.Touch->OnClick({0, 0, 50});
        // Once down and once up, with 0.1 s to spare so that the last frame of the trip is surely
        // over.
        room.Seconds(2 * SpiderControl::TripTime + 0.1f);
    }
};

TEST_F(SpiderControlTest, ItGoesDownIntoTheBagAndComesBackUpWithAGiftIgnoringTapsOnTheWay) {
    Prop gift = Gift(0.3f);
    room.Frames(30);
    spiderProp.Touch->OnClick({0, 0, 50});
    room.Seconds(2.0f);
    EXPECT_TRUE(spider->Grabbing);
    EXPECT_NEAR(spiderProp.Node->WorldPosition().y, SpiderControl::TopY - 4.0f, 0.05f)
        << "2 units a second";
    // The thread has to keep pace with the spider: its height is compared with the one computed
    // for 4 units below the top.
    EXPECT_NEAR(spider->SpiderLine->Size.y, SpiderControl::ThreadHeight(SpiderControl::TopY - 4.0f),
                0.05f);
    spiderProp.Touch->OnClick({0, 0, 50});  // ignored
    // With the 2 s above this makes 7.1 s since the first tap, enough for the whole trip.
    room.Seconds(5.1f);
    EXPECT_FALSE(spider->Grabbing);
    EXPECT_NEAR(spiderProp.Node->WorldPosition().y, SpiderControl::TopY, 1e-4);
    EXPECT_FALSE(spider->SpiderLine->Enabled()) << "the thread rolled up";
    // Both sides of the link are checked, the spider's handle and the gift's own base, as either
    // could be updated without the other.
    EXPECT_EQ(spider->CurrentGift.Get(), gift.Find);
    EXPECT_EQ(gift.On(), hang);
    EXPECT_EQ(spiderProp.Sprite->Sprite, "grabbing");
}

TEST_F(SpiderControlTest, FromAnEmptyBagItComesBackEmptyAndKeepsWhatItHeld) {
    room.Frames(5);
    Trip();
    EXPECT_FALSE(spider->CurrentGift);
    EXPECT_EQ(spiderProp.Sprite->Sprite, "spider");

    // The same spider goes again, which also shows that a trip with no catch leaves it ready for
    // the next tap.
    Prop gift = Gift(0.3f);
    Trip();
    ASSERT_EQ(spider->CurrentGift.Get(), gift.Find);
    Trip();  // the bag is empty now: it keeps its catch
    EXPECT_EQ(spider->CurrentGift.Get(), gift.Find);
    EXPECT_EQ(gift.On(), hang);
    EXPECT_EQ(spiderProp.Sprite->Sprite, "grabbing");
}

TEST_F(SpiderControlTest, AGiftTakenOffTheSpiderLeavesItEmptyHandedAtOnce) {
    Prop gift = Gift(0.3f);
    Trip();
    ASSERT_EQ(spider->CurrentGift.Get(), gift.Find);
    gift.Node->SetParent(nullptr, true);  // a finger picks it up
    // Unparenting moves only the node; the gift must also let go of its base before the spider can
    // notice, in the next frame, that it is gone.
    gift.Find->TryDetach();
    room.Frame();
    EXPECT_FALSE(spider->CurrentGift);
    EXPECT_EQ(spiderProp.Sprite->Sprite, "spider");
}

}  // namespace
}  // namespace game::testing
