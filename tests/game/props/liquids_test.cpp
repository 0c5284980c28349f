// Containers of the kitchen and the street: the tankard at the barrel's tap, the wash stand, the
// well with its bucket and the vat.
#include <gtest/gtest.h>

#include "game/characters/eat_control.h"
#include "game/interaction/base_control.h"
#include "game/props/liquids/beer_fill.h"
#include "game/props/liquids/beer_tank.h"
#include "game/props/liquids/shui_gang.h"
#include "game/props/liquids/shui_jing.h"
#include "game/props/liquids/shui_tong.h"
#include "game/props/liquids/sink_control.h"
#include "heard_sounds.h"
#include "mouth_base.h"

namespace game::testing {
namespace {

// A tankard whose drink's middle stands at `at` while full, the barrel's tap at the origin.
struct Taproom {
    PlacementRoom room;
    Prop tankard;
    BeerFill* beer = nullptr;
    engine::SpriteRenderer* sprite = nullptr;

    Taproom() {
        engine::Node* tap = room.world.CreateNode("tap");
        // The same depth that HoldAt gives the tankard, so the two differ only in x and y.
        tap->SetWorldPosition({0, 0, 50});
        tap->AddComponent<BeerTank>();
        PropSpec spec;
        spec.Name = "tankard";
        spec.Foot = {5, 0};
        spec.Size = {1.2f, 1.2f};
        spec.Build = [&](engine::Node& root) {
            engine::Node* drink = room.world.CreateNode("Drink", &root);
            sprite = drink->AddComponent<engine::SpriteRenderer>();
            // The sprite begins at full size, yet after the constructor's frame the tankard has to
            // count as empty, which the first test checks.
            sprite->Size = BeerFill::FullSize;
            beer = drink->AddComponent<BeerFill>();
        };
        tankard = room.Add(spec);
        room.Frame();
    }
    // Puts the tankard so that its drink's middle is at `middle`.
    void HoldAt(glm::vec2 middle) {
        // The tap is compared with the drink, not with the tankard's own origin, so the node is
        // shifted by the distance between them. If the drink's middle were 0.2 above the node, the
        // offset would be -0.2 and the node would go 0.2 below the wanted point.
        const glm::vec3 offset = tankard.Node->WorldPosition() - beer->Middle();
        tankard.Node->SetWorldPosition(glm::vec3(middle, 50) + offset);
        // The movement's target goes along, so that no older target draws the tankard away during
        // the following frames.
        tankard.Move->TargetPosition = tankard.Node->WorldPosition();
    }
    EatControl* Mouth(glm::vec2 at) { return AddMouth(room, at); }
};

TEST(BeerFill, HeldAtTheTapForASecondItFillsAndAwayFromItTheWaitStartsAgain) {
    Taproom t;
    EXPECT_FALSE(t.beer->BeerFilled());
    t.HoldAt({0.3f, 0});
    // Together with the 0.9 s further down this makes 1.7 s at the tap. If the wait were not
    // started again in between, the tankard would be filled by then and the check there would
    // fail.
    t.room.Seconds(0.8f);
    t.HoldAt({3, 0});  // taken away before the second is up
    t.room.Frame();
    EXPECT_FLOAT_EQ(t.beer->Counter, 0.0f);
    t.HoldAt({0.3f, 0});
    t.room.Seconds(0.9f);
    EXPECT_FALSE(t.beer->Filled);
    t.room.Seconds(0.2f);
    EXPECT_TRUE(t.beer->Filled);
    // Filled turns true when the second's wait is over, but the picture still has to grow; it is
    // at full size about another second later.
    t.room.Seconds(1.1f);
    EXPECT_EQ(t.sprite->Size, BeerFill::FullSize);
}

TEST(BeerFill, ItIsDrunkOnlyWhileHeldAndFillsAgainAtTheTap) {
    Taproom t;
    t.HoldAt({0.3f, 0});
    // Covers the wait of one second and the rise of about one second, with a little to spare.
    t.room.Seconds(2.2f);
    ASSERT_TRUE(t.beer->Filled);
    t.HoldAt({4, 0});
    EatControl* mouth = t.Mouth({4, BeerFill::MouthHeight});
    t.room.Seconds(0.5f);
    EXPECT_TRUE(t.beer->Filled) << "standing by the mouth, it stays full";
    // Stands in for a player holding the tankard; the position is unchanged, so being held is the
    // one thing that starts the drinking.
    t.tankard.Selection->Selected = true;
    t.room.Frame();
    // Filled and BeerFilled differ from here on: Filled drops as soon as the drinking begins,
    // while BeerFilled stays true until the drink is gone, between 0.5 and 1.1 s later.
    EXPECT_FALSE(t.beer->Filled);
    EXPECT_EQ(mouth->PendingBeer.Get(), t.beer);
    t.room.Seconds(0.5f);
    EXPECT_TRUE(t.beer->BeerFilled()) << "the mouth drinks while some is left";
    t.room.Seconds(0.6f);
    EXPECT_FALSE(t.beer->BeerFilled());
    // Drunk away from the tap, it waits its second there again.
    t.tankard.Selection->Selected = false;
    t.HoldAt({0.3f, 0});
    t.room.Frame();
    EXPECT_FALSE(t.beer->Filled);
    t.room.Seconds(1.1f);
    EXPECT_TRUE(t.beer->Filled);
}

// A wash stand: basin water and running water, both hidden at first.
struct WashStand {
    PlacementRoom room;
    // Declared after room because it is built from it, and so it is also destroyed before it. The
    // sound manager's callback holds a pointer to this object, which therefore has to stay where
    // it was built.
    HeardSounds sounds{room};
    SinkControl* sink = nullptr;
    engine::Node* basin = nullptr;
    engine::Node* running = nullptr;
    engine::SpriteRenderer* water = nullptr;

    WashStand() {
        engine::Node* node = room.world.CreateNode("sink");
        basin = room.world.CreateNode("basin", node);
        water = basin->AddComponent<engine::SpriteRenderer>();
        // This is the full level that the basin has to rise to after the first turn.
        water->Size = {1.6f, 0.2f};
        basin->SetActive(false);
        running = room.world.CreateNode("running", node);
        running->SetActive(false);
        sink = node->AddComponent<SinkControl>();
        sink->ActiveAlways = basin;
        sink->ObjectTurn = running;
        room.Frame();
    }
};

TEST(SinkControl, TheFirstTapFillsTheBasinForGoodAndEveryTapTurnsTheWater) {
    WashStand w;
    EXPECT_FALSE(w.sink->On);
    w.sink->Turn();
    EXPECT_TRUE(w.sink->On);
    EXPECT_TRUE(w.basin->ActiveSelf());
    EXPECT_TRUE(w.running->ActiveSelf());
    EXPECT_EQ(w.sounds.StillLooping(), (std::vector<std::string>{"36"}));
    // The level rises evenly over one second, so half a second gives half of 0.2, which is 0.1.
    w.room.Seconds(0.5f);
    EXPECT_NEAR(w.water->Size.y, 0.1f, 0.01f);
    w.room.Seconds(0.6f);
    // Compared exactly: the rise has to end on the full size itself, without a rounding remainder.
    EXPECT_EQ(w.water->Size, glm::vec2(1.6f, 0.2f));
    w.sink->Turn();
    // StillLooping lists sounds whose objects still exist, so a frame passes for the stopped one
    // to go.
    w.room.Frame();
    EXPECT_FALSE(w.running->ActiveSelf());
    EXPECT_TRUE(w.basin->ActiveSelf()) << "the basin keeps its water";
    EXPECT_TRUE(w.sounds.StillLooping().empty());
    w.sink->Turn();
    EXPECT_EQ(w.water->Size, glm::vec2(1.6f, 0.2f)) << "no second filling";
}

TEST(SinkControl, TheRunningWaterIsHeardOnlyWhileTheSinkIsInTheRoom) {
    struct Case {
        const char* name;
        bool destroy;
    };
    // Hiding and destroying are separate ways out of the room, and the loop has to end on both.
    for (const Case& c : {Case{"hidden", false}, Case{"destroyed", true}}) {
        SCOPED_TRACE(c.name);
        WashStand w;
        w.sink->Turn();
        if (c.destroy) {
            w.room.world.Destroy(&w.sink->GetNode());
        } else {
            w.sink->GetNode().SetActive(false);
        }
        w.room.Frame();
        EXPECT_TRUE(w.sounds.StillLooping().empty());
        if (!c.destroy) {
            w.sink->GetNode().SetActive(true);
            // The sink was left on, so showing it again has to start the sound by itself, with no
            // new turn.
            EXPECT_EQ(w.sounds.StillLooping(), (std::vector<std::string>{"36"}));
        }
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The street's water: the well with its rim base, the bucket, and the vat at x = 6.
struct Street {
    PlacementRoom room;
    HeardSounds sounds{room};
    Prop well;
    Prop bucket;
    ShuiJIng* winch = nullptr;
    ShuiTong* pail = nullptr;
    ShuiGang* vat = nullptr;
    engine::Node* water = nullptr;

    Street() {
        room.Floor(0.5f);
        PropSpec w;
        w.Name = "well";
        w.Foot = {0, 0.5f};
        w.Size = {2, 2};
        w.Selectable = false;
        w.Bases = {{{0, 1.0f}, {1.6f, 0.4f}}};
        well = room.Add(w);
        // Added after the prop is built, unlike the bucket's component, because it needs the base
        // that room.Add has created.
        winch = well.Node->AddComponent<ShuiJIng>();
        winch->m_Base = well.Base();
        PropSpec b;
        b.Name = "bucket";
        b.Foot = {3, 0.5f};
        b.Size = {0.8f, 0.8f};
        b.Build = [&](engine::Node& root) {
            water = room.world.CreateNode("Water", &root);
            // The water node's visibility stands for the bucket's content: hidden is empty, and
            // tests fill the bucket by showing it.
            water->SetActive(false);
            pail = root.AddComponent<ShuiTong>();
            pail->Water = water;
        };
        bucket = room.Add(b);
        engine::Node* trough = room.world.CreateNode("vat water");
        trough->SetWorldPosition({6, 1, 50});
        auto* sprite = trough->AddComponent<engine::SpriteRenderer>();
        // Width and height are tied by Ratio, so a test that changes the level has to set both.
        // The vat starts at a height of 0.1.
        sprite->Size = {0.1f * ShuiGang::Ratio, 0.1f};
        vat = trough->AddComponent<ShuiGang>();
        room.Frame();
        // Leaves the bucket standing on the well, which is where every test with a Street begins.
        room.Carry(bucket, {0, 2.6f});
    }
    bool BucketOnWell() const { return bucket.On() == well.Base(); }
    // Holds the bucket over the vat (its middle 0.5 above the water) for `seconds`.
    void HoldOverVat(float seconds) {
        // The bucket is set down here directly instead of being dragged, and its target with it,
        // so that it stays over the vat while the time runs.
        bucket.Node->SetWorldPosition({6, 1.5f, 50});
        bucket.Move->TargetPosition = bucket.Node->WorldPosition();
        room.Seconds(seconds);
    }
};

TEST(ShuiJIng, ATapDrawsWaterIntoTheBucketStandingAtTheWellAndIgnoresTapsMeanwhile) {
    Street s;
    ASSERT_TRUE(s.BucketOnWell());
    s.winch->OnClick();
    EXPECT_TRUE(s.winch->GettingWater);
    EXPECT_FALSE(s.bucket.Node->ActiveSelf()) << "the bucket goes down on the rope";
    EXPECT_EQ(s.sounds.StillLooping(), (std::vector<std::string>{"70"}));
    s.room.Seconds(1.0f);
    s.winch->OnClick();  // ignored while drawing
    // 2.4 s after the first tap the draw has to be finished, although another tap came after 1 s.
    s.room.Seconds(1.4f);
    EXPECT_FALSE(s.winch->GettingWater);
    EXPECT_TRUE(s.bucket.Node->ActiveSelf());
    EXPECT_TRUE(s.pail->Full());
    EXPECT_TRUE(s.sounds.StillLooping().empty());
}

TEST(ShuiJIng, WithoutABucketAtItATapDoesNothing) {
    Street s;
    // Back to the spot on the floor where the bucket was created, since the constructor has put it
    // on the well.
    s.room.Carry(s.bucket, {3, 0.5f});
    ASSERT_FALSE(s.BucketOnWell());
    s.winch->OnClick();
    EXPECT_FALSE(s.winch->GettingWater);
    EXPECT_TRUE(s.sounds.made.empty() || s.sounds.StillLooping().empty());
}

TEST(ShuiJIng, LeavingTheWellInTheMiddleOfADrawGivesTheBucketBackAndStopsTheWinch) {
    Street s;
    s.winch->OnClick();
    s.room.Seconds(0.5f);
    // At this moment the bucket is hidden by the draw. The winch has to show it again when it is
    // interrupted, or the bucket would be lost from the room.
    s.well.Node->SetActive(false);
    s.room.Frame();
    EXPECT_TRUE(s.bucket.Node->ActiveSelf());
    EXPECT_FALSE(s.winch->GettingWater);
    EXPECT_TRUE(s.sounds.StillLooping().empty());
}

TEST(ShuiTong, AFullBucketHeldOverTheVatTipsItsWaterInAndEachRaisesItByATenth) {
    struct Case {
        float startHeight;
        float endHeight;
    };
    // A plain raise from 0.1 to 0.2, a raise from 0.35 that stops at the full height, and a vat
    // that is full already and stays so.
    for (const Case& c : {Case{0.1f, 0.2f}, Case{0.35f, ShuiGang::FullHeight},
                          Case{ShuiGang::FullHeight, ShuiGang::FullHeight}}) {
        SCOPED_TRACE(c.startHeight);
        Street s;
        s.vat->m_Sprite->Size = {c.startHeight * ShuiGang::Ratio, c.startHeight};
        s.water->SetActive(true);
        // The bucket must be held for a while before it tips: not yet after 0.7 s, but by 0.9 s.
        // The 2.5 s that follow are enough for the pour and for standing upright again.
        s.HoldOverVat(0.7f);
        EXPECT_FALSE(s.pail->Shaking);
        s.room.Seconds(0.2f);
        EXPECT_TRUE(s.pail->Shaking);
        s.room.Seconds(2.5f);
        EXPECT_FALSE(s.pail->Shaking);
        EXPECT_FALSE(s.pail->Full()) << "the bucket empties even into a full vat";
        EXPECT_NEAR(s.vat->Height(), c.endHeight, 0.01f);
        EXPECT_NEAR(s.vat->m_Sprite->Size.x, s.vat->Height() * ShuiGang::Ratio, 1e-3f);
        EXPECT_FLOAT_EQ(s.bucket.Node->LocalEulerZ(), 0.0f);
    }
}

TEST(ShuiTong, ABucketHiddenMidPourStandsUprightAndPoursAgainWhenShown) {
    Street s;
    s.water->SetActive(true);
    // Just long enough for the pour to have begun, so that hiding the bucket breaks it off near
    // its start.
    s.HoldOverVat(0.9f);
    ASSERT_TRUE(s.pail->Shaking);
    s.bucket.Node->SetActive(false);
    s.room.Frame();
    s.bucket.Node->SetActive(true);
    // Checked before another frame runs: hiding and showing alone must have cleared the tilt and
    // the pouring state.
    EXPECT_FALSE(s.pail->Shaking);
    EXPECT_FLOAT_EQ(s.bucket.Node->LocalEulerZ(), 0.0f);
    s.HoldOverVat(3.5f);
    EXPECT_FALSE(s.pail->Full()) << "it has poured";
    // One tenth above the starting 0.1, so the pour that was broken off must not have raised the
    // water as well.
    EXPECT_NEAR(s.vat->Height(), 0.2f, 0.01f);
}

TEST(ShuiTong, AnEmptyBucketOverTheVatPoursNothing) {
    Street s;
    // More than twice the 0.9 s after which a full bucket is already pouring; the water is still
    // hidden from the constructor.
    s.HoldOverVat(2.0f);
    EXPECT_FALSE(s.pail->Shaking);
    EXPECT_NEAR(s.vat->Height(), 0.1f, 1e-4f);
}

}  // namespace
}  // namespace game::testing
