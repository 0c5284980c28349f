// A seed spot in a small room: a carrot seed on its place, covered, watered by the watering can
// held with its spout over it. Each growth takes 2 s of watering without a break; the watering
// is lost when the can goes away, is put down or the spot is uncovered, and none of that leaves
// the spot stuck. The spot's state goes into the garden beds file as it changes.
#include <gtest/gtest.h>

#include <ostream>
#include <variant>
#include <vector>

#include "../interaction/placement_room.h"
#include "../scenes/save_test_support.h"
#include "game/props/garden/garden_beds.h"
#include "game/props/garden/seed.h"
#include "game/props/garden/seedspot_control.h"
#include "game/props/garden/watering_bottle.h"
#include "game/props/held/spread_control.h"

namespace game::testing {
namespace {

constexpr int32_t kSpotID = 77;
const glm::vec2 kSpotAt{4, 0.5f};
const glm::vec2 kOverTheSpot = kSpotAt + glm::vec2(0.3f, 1.5f);  // where the spout waters it
const glm::vec2 kAside{20, 3};                                   // far from the spot

struct Water {
    float Seconds;  // held with its spout over the spot
};
struct PutDown {
    float Seconds;  // let go where it is
};
struct Away {
    float Seconds;  // still held, carried aside
};
struct Tap {};         // the spot is tapped: uncovered or covered
struct CanGone {};     // the can is thrown away (one second passes)
struct AnotherCan {};  // a new can comes into the room
using Step = std::variant<Water, PutDown, Away, Tap, CanGone, AnotherCan>;

struct Case {
    const char* What;
    std::vector<Step> Steps;
    int Stage;  // the growth picture shown at the end; -1 none
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.What;
}

class SeedspotTest : public ::testing::Test {
protected:
    SaveFolders folders;
    PlacementRoom room;
    Prop floor = room.Floor(0.3f);
    Prop spot, carrotSeed;
    engine::Handle<engine::Node> can;

    void SetUp() override {
        PropSpec s;
        s.Name = "spot";
        s.Foot = {kSpotAt.x, kSpotAt.y - 0.25f};
        s.Size = {1, 0.5f};
        s.Selectable = false;
        s.Sprite = true;
        s.Bases = {{{0, 0.1f}, {0.6f, 0.2f}}};
        s.Build = [&](engine::Node& root) {
            engine::Node* sprout = room.world.CreateNode("Sprout", &root);
            auto* control = root.AddComponent<SeedspotControl>();
            control->InsideSprite = "spot/covered";
            control->LuoboProcess = {"carrot/1", "carrot/2", "carrot/3"};
            control->ProcessSprite = sprout->AddComponent<engine::SpriteRenderer>();
        };
        spot = room.Add(s);
        spot.Sprite->Sprite = "spot/open";
        spot.Object->MavuSave->ObjectID = kSpotID;

        PropSpec c;
        c.Name = "carrot seed";
        c.Foot = {2, 0.3f};
        c.Size = {0.4f, 0.5f};
        c.Build = [](engine::Node& root) { root.AddComponent<seed>()->MySeed = SeedType::Luobo; };
        carrotSeed = room.Add(c);
        NewCan();
        room.Frame();
        room.Carry(carrotSeed, glm::vec2(spot.Base()->GetNode().WorldPosition()));
        ASSERT_EQ(carrotSeed.On(), spot.Base());
        Control().OnClick();  // covered
        room.Frame();
        ASSERT_TRUE(Control().CanWater());
    }

    SeedspotControl& Control() const { return *spot.Node->GetComponent<SeedspotControl>(); }

    // A watering can: held or not by its selection flag, watering from its "Spout" point.
    void NewCan() {
        engine::Node* root = room.world.CreateNode("can");
        {
            engine::World::BuildScope scope(room.world, root);
            root->AddComponent<MavuObject>();
            root->AddComponent<SelectionControl>();
            root->AddComponent<WateringBottle>();
            engine::Node* spout = room.world.CreateNode("Spout", root);
            spout->SetLocalPosition({-0.6f, 0.3f, 0});
            root->AddComponent<SpreadControl>()->PosOverride = spout;
        }
        can = root;
        SpoutAt(kAside);
    }
    void SpoutAt(glm::vec2 point) { can->SetWorldPosition({point - glm::vec2(-0.6f, 0.3f), 50}); }
    void Held(bool held) { can->GetComponent<SelectionControl>()->Selected = held; }

    void Play(const Step& step) {
        if (const auto* w = std::get_if<Water>(&step)) {
            SpoutAt(kOverTheSpot);
            Held(true);
            room.Seconds(w->Seconds);
        } else if (const auto* p = std::get_if<PutDown>(&step)) {
            Held(false);
            room.Seconds(p->Seconds);
        } else if (const auto* a = std::get_if<Away>(&step)) {
            SpoutAt(kAside);
            room.Seconds(a->Seconds);
        } else if (std::holds_alternative<Tap>(step)) {
            Control().OnClick();
            room.Frame();
        } else if (std::holds_alternative<CanGone>(step)) {
            room.world.Destroy(can.Get());
            room.Seconds(1);
            EXPECT_FALSE(WateringBottle::Instance) << "the can is forgotten with it";
        } else {
            NewCan();
            room.Frame();
        }
    }
};

class SeedspotWatering : public SeedspotTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SeedspotWatering, EachGrowthNeedsTwoSecondsOfWateringWithoutABreak) {
    SCOPED_TRACE(GetParam().What);
    for (const Step& step : GetParam().Steps) Play(step);
    EXPECT_EQ(Control().Stage, GetParam().Stage);
    EXPECT_EQ(GardenBeds::Load()[kSpotID].Stage, GetParam().Stage)
        << "kept in the garden beds file";
    const auto* sprout = Control().ProcessSprite.Get();
    ASSERT_TRUE(sprout);
    EXPECT_EQ(sprout->Enabled(), GetParam().Stage >= 0);
    if (GetParam().Stage >= 0)
        EXPECT_EQ(sprout->Sprite, Control().LuoboProcess[size_t(GetParam().Stage)]);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SeedspotWatering,
    ::testing::Values(
        Case{"1.9 s of watering grow nothing", {Water{1.9f}}, -1},
        Case{"2 s of watering grow the first picture", {Water{2.05f}}, 0},
        Case{"6 s grow three pictures", {Water{6.1f}}, 2},
        Case{"put down after 1.9 s: the next watering starts again",
             {Water{1.9f}, PutDown{0.2f}, Water{1.9f}},
             -1},
        Case{"carried aside after 1.9 s: the same", {Water{1.9f}, Away{0.2f}, Water{1.9f}}, -1},
        Case{"after a break a full 2 s grow", {Water{1.9f}, PutDown{0.2f}, Water{2.05f}}, 0},
        // The spot uncovered mid-watering: the seed does not grow, and covered again it does.
        Case{"uncovered mid-watering", {Water{1.0f}, Tap{}, Water{2.5f}}, -1},
        Case{"covered again", {Water{1.0f}, Tap{}, Water{1.5f}, Tap{}, Water{2.05f}}, 0},
        // The can gone mid-watering fails nothing, and another can waters again.
        Case{"the can gone", {Water{1.0f}, CanGone{}}, -1},
        Case{"another can", {Water{1.0f}, CanGone{}, AnotherCan{}, Water{2.05f}}, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

TEST_F(SeedspotTest, ACoveredSpotHidesItsSeedAndATapIsIgnoredWhileItGrows) {
    EXPECT_FALSE(carrotSeed.Node->ActiveSelf()) << "covered: the seed is out of sight";
    EXPECT_FALSE(spot.Base()->GetNode().ActiveSelf());
    Play(Water{2.05f});
    ASSERT_EQ(Control().Stage, 0);
    Play(Tap{});
    EXPECT_TRUE(Control().Covered()) << "a tap while a picture shows does nothing";
    const GrowthState saved = GardenBeds::Load()[kSpotID];
    EXPECT_TRUE(saved.Covered);
    EXPECT_EQ(saved.Stage, 0);
}

}  // namespace
}  // namespace game::testing
