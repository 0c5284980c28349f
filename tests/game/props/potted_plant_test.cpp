// The potted plant and the planter in a small room: the planter's tip kept at the plant makes it
// grow 0.5 s after each contact, at most once every 3 s, up to its last stage, each time with a
// shake of the tool; the stage shown is the only stage picture on, and it is kept in the garden
// beds file for the next launch.
#include <gtest/gtest.h>

#include <vector>

#include "../interaction/placement_room.h"
#include "../scenes/save_test_support.h"
#include "game/props/garden/garden_beds.h"
#include "game/props/garden/plant_grow.h"
#include "game/props/garden/plant_planter.h"
#include "game/props/held/tilt.h"

namespace game::testing {
namespace {

constexpr int32_t kPlantID = 55;

class PottedPlantTest : public ::testing::Test {
protected:
    SaveFolders folders;
    PlacementRoom room;
    Prop floor = room.Floor(0.3f);
    Prop plant, planter;

    void SetUp() override {
        PropSpec p;
        p.Name = "potted plant";
        p.Foot = {4, 0.3f};
        p.Build = [&](engine::Node& root) {
            auto* grow = root.AddComponent<PlantGrow>();
            for (int k = 0; k <= PlantGrow::LastStage; ++k) {
                engine::Node* stage = room.world.CreateNode("Stage" + std::to_string(k), &root);
                grow->StageSprites.emplace_back(stage->AddComponent<engine::SpriteRenderer>());
            }
        };
        plant = room.Add(p);
        plant.Object->MavuSave->ObjectID = kPlantID;
        PropSpec t;
        t.Name = "planter";
        t.Foot = {10, 0.3f};
        t.Size = {1, 0.3f};
        t.Build = [&](engine::Node& root) {
            engine::Node* tip = room.world.CreateNode("Tip", &root);
            tip->SetLocalPosition({-0.5f, 0, 0});
            root.AddComponent<PlantPlanter>()->FixerPos = tip;
        };
        planter = room.Add(t);
        room.Frame();
    }
    PlantGrow& Grow() const { return *plant.Node->GetComponent<PlantGrow>(); }
    void TipAt(glm::vec2 point) {
        planter.Node->SetWorldPosition({point + glm::vec2(0.5f, 0), 50});
    }
};

TEST_F(PottedPlantTest, ThePlanterHeldAtThePlantGrowsItThreeTimesThreeSecondsApart) {
    EXPECT_TRUE(Grow().CanGrow());
    std::vector<float> grewAt;
    float maxTilt = 0;
    int stage = Grow().GrowStage;
    for (int frame = 1; frame <= 600; ++frame) {
        // Held there: the shake only turns the tool about its own node.
        TipAt(plant.Position() + glm::vec2(0.3f, 0));
        room.Frame();
        const float tilt = TiltOf(*planter.Node);
        if (tilt < 180) maxTilt = std::max(maxTilt, tilt);
        if (Grow().GrowStage != stage) {
            stage = Grow().GrowStage;
            grewAt.push_back(float(frame) / 60);
        }
    }
    // Within a few frames: each wait ends on a frame.
    ASSERT_EQ(grewAt.size(), 3u);
    EXPECT_NEAR(grewAt[0], 0.5f, 0.1f);
    EXPECT_NEAR(grewAt[1], 3.5f, 0.1f);
    EXPECT_NEAR(grewAt[2], 6.5f, 0.1f);
    EXPECT_EQ(Grow().GrowStage, PlantGrow::LastStage);
    EXPECT_FALSE(Grow().CanGrow());
    EXPECT_NEAR(maxTilt, PlantPlanter::ShakeAngle, 1.0f) << "the tool shook";
    EXPECT_EQ(TiltOf(*planter.Node), 0) << "and stands still again";
    for (size_t k = 0; k < Grow().StageSprites.size(); ++k)
        EXPECT_EQ(Grow().StageSprites[k]->Enabled(), int(k) == PlantGrow::LastStage) << k;
    EXPECT_EQ(GardenBeds::Load()[kPlantID].Stage, PlantGrow::LastStage);
}

TEST_F(PottedPlantTest, AwayFromThePlantOrGoneThePlanterGrowsNothing) {
    for (int frame = 0; frame < 120; ++frame) {
        TipAt(plant.Position() + glm::vec2(0.85f, 0));
        room.Frame();
    }
    EXPECT_EQ(Grow().GrowStage, 0) << "0.8 units away or more";
    room.world.Destroy(planter.Node);
    room.Seconds(1);
    EXPECT_FALSE(PlantPlanter::Instance);
    EXPECT_EQ(Grow().GrowStage, 0);
}

TEST_F(PottedPlantTest, APlantStartsAtItsSavedStage) {
    ASSERT_TRUE(GardenBeds::Store(kPlantID + 1, {false, 2, 0}));
    PropSpec p;
    p.Name = "another plant";
    p.Foot = {20, 0.3f};
    p.Build = [&](engine::Node& root) { root.AddComponent<PlantGrow>(); };
    Prop another = room.Add(p);
    another.Object->MavuSave->ObjectID = kPlantID + 1;
    room.Frame();
    EXPECT_EQ(another.Node->GetComponent<PlantGrow>()->GrowStage, 2);
}

}  // namespace
}  // namespace game::testing
