// The cooking pot: food in it is cooked two seconds after the pot first held it, once; foods that
// go together become one dish; a stew pot over its fire bubbles.
#include <gtest/gtest.h>

#include "../interaction/placement_room.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"
#include "game/props/food/combine_control.h"
#include "game/props/food/coockable_control.h"
#include "game/props/food/cooking_pot_control.h"
#include "game/props/food/fire_wood.h"
#include "game/props/food/potcover.h"
#include "game/props/food/stew_control.h"
#include "heard_sounds.h"

namespace game::testing {
namespace {

struct Kitchen {
    PlacementRoom room;
    Prop floor = room.Floor(0.5f);
    Prop pot = room.Surface("pot", {0, 2}, 2);
    CookingPotControl* cooking = pot.Node->AddComponent<CookingPotControl>();
    engine::Node* fire = room.world.CreateNode("fire");

    Prop Food(const std::string& name, float x) {
        PropSpec spec;
        spec.Name = name;
        spec.Foot = {x, 0.5f};
        spec.Size = {0.5f, 0.4f};
        spec.Sprite = true;
        spec.Build = [](engine::Node& root) {
            root.AddComponent<CoockableControl>()->CookedSprite = "cooked.svg";
        };
        Prop p = room.Add(spec);
        p.Sprite->Sprite = "raw.svg";
        return p;
    }
    static CoockableControl& Cook(const Prop& p) {
        return *p.Object->GetMavuFunction<CoockableControl>();
    }
};

TEST(CookingPotControl, FoodInThePotIsCookedTwoSecondsAfterItWasFirstSeen) {
    Kitchen k;
    Prop carrot = k.Food("carrot", -4);
    k.room.Frame();
    k.room.Carry(carrot, {0, 2});  // 1.5 s of it in the pot
    EXPECT_FALSE(Kitchen::Cook(carrot).Cooked);
    EXPECT_TRUE(k.cooking->InCss(*carrot.Find));
    // Taken out before its time, it still cooks.
    k.room.Grab(carrot, carrot.FootPosition());
    k.room.DragTo(carrot, {-4, 0.5f});
    k.room.Release(carrot);
    k.room.Seconds(0.5f);
    EXPECT_TRUE(Kitchen::Cook(carrot).Cooked);
    EXPECT_EQ(carrot.Sprite->Sprite, "cooked.svg");
    EXPECT_TRUE(k.cooking->Css.empty());
    // Back in the pot, a cooked food is not cooked again.
    k.room.Carry(carrot, {0, 2});
    EXPECT_FALSE(k.cooking->InCss(*carrot.Find));
}

TEST(CookingPotControl, WhileItsFireIsOutTheTimerWaitsAndGoesOnWhereItStopped) {
    Kitchen k;
    k.cooking->ActiveCondition = k.fire;
    k.fire->SetActive(false);
    Prop sausage = k.Food("sausage", -4);
    k.room.Frame();
    k.room.Carry(sausage, {0, 2});
    k.room.Seconds(3.0f);
    ASSERT_TRUE(k.cooking->InCss(*sausage.Find)) << "seen although the fire is out";
    EXPECT_FLOAT_EQ(k.cooking->Css.front().Counter, CookingPotControl::CookSeconds);
    k.fire->SetActive(true);
    k.room.Seconds(1.5f);
    EXPECT_FALSE(Kitchen::Cook(sausage).Cooked);
    k.fire->SetActive(false);
    k.room.Seconds(2.0f);
    EXPECT_FALSE(Kitchen::Cook(sausage).Cooked);
    k.fire->SetActive(true);
    k.room.Seconds(0.6f);
    EXPECT_TRUE(Kitchen::Cook(sausage).Cooked);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Foods that combine: toast goes with a sausage; the room makes the toast-and-sausage dish.
struct Kitchen2 {
    PlacementRoom room;
    Prop floor = room.Floor(0.5f);
    GlobalParameter* parameters = nullptr;

    Kitchen2() {
        engine::Node* node = room.world.CreateNode("parameters");
        parameters = node->AddComponent<GlobalParameter>();
    }
    Prop Food(const std::string& name, float x, CombineType type, std::vector<CombineType> with) {
        PropSpec spec;
        spec.Name = name;
        spec.Foot = {x, 0.5f};
        spec.Size = {0.6f, 0.3f};
        spec.Build = [=](engine::Node& root) {
            auto* combine = root.AddComponent<CombineControl>();
            combine->MyType = type;
            combine->CombineWith = with;
        };
        return room.Add(spec);
    }
    static CombineControl& Combine(const Prop& p) {
        return *p.Object->GetMavuFunction<CombineControl>();
    }
};

TEST(CombineControl, AFoodLetGoOnAFittingOneUsesBothOnceAndSkipsFoodAlreadyUsed) {
    Kitchen2 k;
    Prop toast = k.Food("toast", 0, CombineType::Toast, {CombineType::Sausage});
    Prop sausage = k.Food("sausage", 0.2f, CombineType::Sausage, {CombineType::Toast});
    engine::Handle<engine::Node> toastNode(toast.Node), sausageNode(sausage.Node);
    k.room.Frame();
    // No dish authored for the pair: nothing happens and nothing is used up.
    Kitchen2::Combine(toast).TryCombine();
    EXPECT_FALSE(Kitchen2::Combine(toast).Combined);
    EXPECT_TRUE(toastNode && sausageNode);
    // The sausage was used by another hand this frame: the toast leaves it alone.
    k.parameters->ToastSausage = engine::TemplateRef("Prefabs2/dish");
    Kitchen2::Combine(sausage).Combined = true;
    Kitchen2::Combine(toast).TryCombine();
    EXPECT_FALSE(Kitchen2::Combine(toast).Combined);
    k.room.Frame();
    EXPECT_TRUE(toastNode && sausageNode);
}

TEST(CombineControl, OnlyTheFoodLetGoAsksWhatItGoesWith) {
    Kitchen2 k;
    k.parameters->ToastSausage = engine::TemplateRef("Prefabs2/dish");
    Prop toast = k.Food("toast", 0, CombineType::Toast, {});
    Prop sausage = k.Food("sausage", 0.2f, CombineType::Sausage, {CombineType::Toast});
    k.room.Frame();
    Kitchen2::Combine(toast).TryCombine();
    EXPECT_FALSE(Kitchen2::Combine(toast).Combined) << "the toast goes with nothing";
    engine::LogCapture log;  // the dish's template is not shipped with the test
    Kitchen2::Combine(sausage).TryCombine();
    EXPECT_TRUE(Kitchen2::Combine(sausage).Combined);
    EXPECT_TRUE(Kitchen2::Combine(toast).Combined);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A stew pot and two stoves: one named for stewing, one not.
struct Stove {
    PlacementRoom room;
    HeardSounds sounds{room};
    Prop floor = room.Floor(0.5f);
    Prop stew = room.Surface("stew_hearth", {0, 2}, 2);
    Prop shelf = room.Surface("shelf", {6, 2}, 2);
    Prop pot;
    Prop carrot;
    StewControl* stewing = nullptr;

    Stove() {
        PropSpec spec;
        spec.Name = "pot";
        spec.Foot = {-5, 0.5f};
        spec.Size = {1, 0.6f};
        spec.Bases = {{{0, 0.1f}, {0.8f, 0.2f}}};
        spec.Build = [&](engine::Node& root) { stewing = root.AddComponent<StewControl>(); };
        pot = room.Add(spec);
        PropSpec food;
        food.Name = "carrot";
        food.Foot = {-8, 0.5f};
        food.Size = {0.3f, 0.3f};
        carrot = room.Add(food);
        room.Frame();
    }
};

TEST(StewControl, ItBubblesOnlyFullAndOnAStewStoveAndItsLoopStopsWithIt) {
    Stove s;
    s.room.Carry(s.pot, {0, 2});
    EXPECT_FALSE(s.stewing->GeneratingSteam) << "empty";
    s.room.Carry(s.carrot, s.pot.Base()->GetNode().WorldPosition());
    ASSERT_EQ(s.carrot.On(), s.pot.Base());
    EXPECT_TRUE(s.stewing->GeneratingSteam);
    EXPECT_EQ(s.sounds.StillLooping(), (std::vector<std::string>{"31"}));
    s.room.Carry(s.pot, {6, 2});
    EXPECT_FALSE(s.stewing->GeneratingSteam) << "on a shelf that does not stew";
    EXPECT_TRUE(s.sounds.StillLooping().empty());
    s.room.Carry(s.pot, {0, 2});
    EXPECT_TRUE(s.stewing->GeneratingSteam);
    // Leaving the room (the pot hidden) or the pot destroyed ends the loop.
    s.pot.Node->SetActive(false);
    s.room.Frame();
    EXPECT_TRUE(s.sounds.StillLooping().empty());
    s.pot.Node->SetActive(true);
    s.room.Frame();
    EXPECT_EQ(s.sounds.StillLooping(), (std::vector<std::string>{"31"}));
    s.room.world.Destroy(s.pot.Node);
    s.room.Frame();
    EXPECT_TRUE(s.sounds.StillLooping().empty());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A pot cover let go on a pot's rim, and on the same rim of a pot not named "Pot".
class PotcoverTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PotcoverTest, OnlyOnAPotNamedPotItSitsOnTheRimInFrontOfWhatIsInIt) {
    const bool pot = std::string(GetParam()) == "Pot";
    PlacementRoom room;
    Prop floor = room.Floor(0.5f);
    PropSpec potSpec;
    potSpec.Name = GetParam();
    potSpec.Foot = {0, 0.5f};
    potSpec.Size = {1.2f, 0.7f};
    potSpec.Bases = {{{0, 0.35f}, {1.1f, 0.3f}}};
    Prop carrier = room.Add(potSpec);
    PropSpec coverSpec;
    coverSpec.Name = "pot_lid";
    coverSpec.Foot = {-5, 0.5f};
    coverSpec.Size = {1.2f, 0.5f};
    coverSpec.Sprite = true;
    coverSpec.Build = [](engine::Node& root) { root.AddComponent<Potcover>(); };
    Prop cover = room.Add(coverSpec);
    room.Frame();
    // Let go a little beside the rim's middle.
    room.Carry(cover, carrier.Base()->GetNode().WorldPosition() + glm::vec3(0.3f, 0.1f, 0));
    ASSERT_EQ(cover.On(), carrier.Base());
    const glm::vec2 rim(carrier.Base()->GetNode().WorldPosition());
    const auto& [onRim, record] = carrier.Base()->Attachments.front();
    if (pot) {
        // Its foot on the rim's middle; drawn in front; the rim keeps it there.
        EXPECT_NEAR(glm::distance(cover.FootPosition(), rim), 0.0f, 1e-4f);
        EXPECT_EQ(cover.Sprite->SortingLayer, engine::SortingLayer::Selection);
        EXPECT_EQ(record.Timer, 2.0f);
    } else {
        EXPECT_NE(cover.Sprite->SortingLayer, engine::SortingLayer::Selection);
        EXPECT_LT(record.Timer, 2.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Pots, PotcoverTest, ::testing::Values("Pot", "pan"));

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A log let go at some offset from the fire: nearer than 1 unit in three dimensions, it burns.
struct LogCase {
    const char* Name;
    glm::vec3 FromFire;  // where the log's node is let go, from the fire point
    bool Burns;
};

class FireWoodTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(FireWoodTest, ALogLetGoInTheFireBurnsUp) {
    const LogCase& c = GetParam();
    PlacementRoom room;
    Prop floor = room.Floor(0.5f);
    engine::Node* parameters = room.world.CreateNode("parameters");
    parameters->AddComponent<GlobalParameter>();
    const glm::vec3 fire(3, 2, 50);
    PropSpec spec;
    spec.Name = "fire_log";
    spec.Foot = {-4, 0.5f};
    spec.Size = {1, 0.4f};
    spec.Build = [&](engine::Node& root) { root.AddComponent<fireWood>()->FirePoint = fire; };
    Prop log = room.Add(spec);
    engine::Handle<engine::Node> node = log.Node;
    room.Frame();
    room.Grab(log, log.FootPosition());
    room.DragTo(log, glm::vec2(fire + c.FromFire) - (log.Position() - log.FootPosition()));
    log.Node->SetWorldPosition(fire + c.FromFire);
    room.Release(log);
    room.Frame();
    EXPECT_EQ(bool(node), !c.Burns);
}

INSTANTIATE_TEST_SUITE_P(Places, FireWoodTest,
                         ::testing::Values(LogCase{"AtTheFire", {0, 0, 0}, true},
                                           LogCase{"JustInside", {0.6f, -0.7f, 0}, true},
                                           LogCase{"JustOutside", {0.8f, 0.7f, 0}, false},
                                           LogCase{"InFrontOfItInDepth", {0, 0, 1.2f}, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace game::testing
