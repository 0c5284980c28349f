// The drink in a cup: a pour fills it once, a mouth at its rim drinks it while it drains away,
// and the mouth stays open for as long as some drink is shown.
#include <gtest/gtest.h>

#include "../interaction/placement_room.h"
#include "engine/physics/physics2d.h"
#include "game/characters/eat_control.h"
#include "game/interaction/base_control.h"
#include "game/props/held/cup_pouring.h"
#include "game/props/liquids/water_fill_control.h"
#include "mouth_base.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

constexpr glm::vec2 kFull{0.4f, 0.5f};
const glm::vec4 kJuice{1.0f, 0.6f, 0.2f, 1.0f};

struct Kitchen {
    PlacementRoom room;
    Prop cup;
    WaterFillControl* drink = nullptr;
    engine::SpriteRenderer* sprite = nullptr;

    Kitchen() {
        PropSpec spec;
        spec.Name = "glass";
        spec.Foot = {0, 1};
        spec.Size = {0.6f, 0.7f};
        spec.Build = [&](engine::Node& root) {
            engine::Node* node = room.world.CreateNode("Drink", &root);
            node->SetLayer(room.Layer("WaterDrop"));
            node->SetLocalPosition({0, -0.05f, 0});
            sprite = node->AddComponent<engine::SpriteRenderer>();
            sprite->Size = kFull;
            node->AddComponent<engine::BoxCollider2D>()->Size = {0.6f, 1.0f};
            drink = node->AddComponent<WaterFillControl>();
        };
        cup = room.Add(spec);
        room.Frame();
    }

    // The world point of the cup's rim: the full drink's height above its bottom.
    glm::vec2 Rim() const { return {0, 1.0f + 0.35f - 0.05f - 0.25f + kFull.y}; }

    EatControl* Mouth(glm::vec2 at) { return testing::AddMouth(room, at); }
};

TEST(WaterFillControl, StartsEmptyAndAPourGrowsTheDrinkToItsFullSizeInASecond) {
    Kitchen k;
    EXPECT_FALSE(k.drink->Filled);
    EXPECT_FALSE(k.drink->WaterFilled());
    EXPECT_EQ(k.sprite->Size, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(k.drink->TargetWidth, kFull.x);
    EXPECT_FLOAT_EQ(k.drink->TargetHeight, kFull.y);
    k.drink->Fill(kJuice);
    EXPECT_TRUE(k.drink->Filled);
    EXPECT_EQ(k.sprite->Color, kJuice);
    k.room.Seconds(0.5f);
    EXPECT_NEAR(k.sprite->Size.y, kFull.y / 2, 0.02f);
    EXPECT_GT(k.sprite->Size.x, WaterFillControl::StartWidth);
    // The drink rises from the glass's bottom: its bottom edge stays put.
    const float bottom = k.sprite->GetNode().LocalPosition().y - k.sprite->Size.y / 2;
    EXPECT_NEAR(bottom, -0.05f - kFull.y / 2, 1e-4f);
    k.room.Seconds(0.6f);
    EXPECT_EQ(k.sprite->Size, kFull);
    // A second pour into the full glass changes nothing.
    k.drink->Fill(glm::vec4(1.0f));
    EXPECT_EQ(k.sprite->Color, kJuice);
}

TEST(WaterFillControl, BottlesFindTheGlassUnderTheirSpoutAndFillIt) {
    Kitchen k;
    const CupPouring& pouring = k.room.world.Service<CupPouring>();
    EXPECT_EQ(pouring.CupAt({3, 3}, 0.1f), nullptr);
    engine::Collider2D* cup = pouring.CupAt({0, 1.6f}, 0.1f);
    ASSERT_NE(cup, nullptr);
    pouring.Pour(*cup, kJuice);
    EXPECT_TRUE(k.drink->Filled);
}

TEST(WaterFillControl, AMouthAtTheRimDrinksItWhileTheDrinkDrainsAway) {
    Kitchen k;
    k.drink->Fill(kJuice);
    k.room.Seconds(1.1f);
    EatControl* mouth = k.Mouth(k.Rim());
    k.room.Frame();
    EXPECT_FALSE(k.drink->Filled);
    EXPECT_EQ(mouth->PendingWater.Get(), k.drink);
    k.room.Seconds(0.5f);
    EXPECT_TRUE(k.drink->WaterFilled()) << "still some to drink: the mouth stays open";
    EXPECT_NEAR(k.cup.Node->LocalEulerZ(), 15.0f, 1.0f) << "the glass tips toward the lips";
    k.room.Seconds(0.6f);
    EXPECT_FALSE(k.drink->WaterFilled());
    EXPECT_EQ(k.sprite->Size, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(k.cup.Node->LocalEulerZ(), 0.0f);
    // Empty, it is not drunk from again.
    k.drink->UnFill();
    EXPECT_FALSE(k.drink->Filled);
}

TEST(WaterFillControl, AFullGlassAwayFromAnyMouthStaysFull) {
    Kitchen k;
    k.Mouth(k.Rim() + glm::vec2(1.0f, 0));
    k.drink->Fill(kJuice);
    k.room.Seconds(2.0f);
    EXPECT_TRUE(k.drink->Filled);
    EXPECT_EQ(k.sprite->Size, kFull);
}

}  // namespace
}  // namespace game
