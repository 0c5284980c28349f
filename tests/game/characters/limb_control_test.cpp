// The swing of a limb against the movement, and an arm's reach, on a lone skeleton.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"
#include "game/characters/limb_control.h"
#include "game/core/global_parameter_helpers.h"
#include "game/interaction/move_control.h"

namespace game {
namespace {

constexpr float Frame = 1.0f / 60;

class LimbControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = engine::LoadSkeletonFile(std::filesystem::path(TALETOWN_SOURCE_DIR) /
                                               "content/characters/human.json");
        ASSERT_TRUE(loaded.Data) << loaded.Error;
        skeleton = std::make_unique<engine::Skeleton>(loaded.Data);
        move = world.CreateNode("character")->AddComponent<MoveControl>();
        bone = skeleton->FindBone("bone13");
    }
    engine::World world;
    std::unique_ptr<engine::Skeleton> skeleton;
    MoveControl* move = nullptr;
    engine::Bone* bone = nullptr;
};

struct SwingCase {
    float Speed;
    glm::vec2 Direction;
    float Added;  // degrees added to the rest angle by the first frame's target
};

TEST_F(LimbControlTest, TheSwingGrowsWithSpeedUpToTheLimits) {
    const SwingCase cases[] = {
        {0.5f, {1, 0}, 0},   // standing still
        {1, {1, 0}, 0},      // at MinLimbSpeed: nothing
        {50, {1, 0}, -20},   // full speed right: H_UpperLimit
        {80, {-1, 0}, 10},   // faster than MaxLimbSpeed left: H_LowerLimit
        {25.5f, {0, 1}, 5},  // half speed up: half of V_UpperLimit
        {50, {0, -1}, -20},  // full speed down: V_LowerLimit
        {50, {0.6f, 0.8f}, -20 * (30 - 1) / 49.0f + 10 * (40 - 1) / 49.0f},
    };
    for (const SwingCase& c : cases) {
        bone->Rotation = 180;
        LimbControl limb(move, -20, 10, 10, -20, bone);
        move->Speed = c.Speed;
        move->Direction = {c.Direction, 0};
        limb.UpdateLimbRotation(Frame);
        EXPECT_NEAR(limb.TargetAngle, ClampAngle(180 + c.Added), 1e-3f)
            << "speed " << c.Speed << " direction " << c.Direction.x << ", " << c.Direction.y;
    }
}

TEST_F(LimbControlTest, AStillLimbEasesBackToRestAfterFinishingItsTarget) {
    bone->Rotation = 180;
    LimbControl limb(move, -20, 10, 10, -20, bone);
    move->Speed = 50;
    move->Direction = {1, 0, 0};
    limb.UpdateLimbRotation(Frame);
    move->Speed = 0;
    for (int i = 0; i < 60 && !limb.ReachedDesiredAngle; ++i) limb.UpdateLimbRotation(Frame);
    EXPECT_NEAR(bone->Rotation, 160, 1e-3f);  // the swing was finished first
    for (int i = 0; i < 60; ++i) limb.UpdateLimbRotation(Frame);
    EXPECT_NEAR(bone->Rotation, 180, 1e-3f);
}

TEST_F(LimbControlTest, AnglesOutsideAFullTurnAreComparedWithinIt) {
    bone->Rotation = -10;  // the rest angle becomes 350
    LimbControl limb(move, -20, 10, 10, -20, bone);
    EXPECT_FLOAT_EQ(limb.DefaultRotation, 350);
    // A pose left the bone at -12, which is 348: two degrees off, not 362.
    bone->Rotation = -12;
    move->Speed = 0;
    for (int i = 0; i < 2; ++i) limb.UpdateLimbRotation(Frame);
    EXPECT_NEAR(bone->Rotation, 350, 1e-3f);
    EXPECT_TRUE(limb.ReachedDesiredAngle);
}

TEST_F(LimbControlTest, SwitchingOffPutsTheBoneAtRest) {
    bone->Rotation = 180;
    LimbControl limb(move, -20, 10, 10, -20, bone);
    bone->Rotation = 170;
    limb.SetActiveValue(false);
    EXPECT_FALSE(limb.Active());
    EXPECT_FLOAT_EQ(bone->Rotation, 180);
    EXPECT_FLOAT_EQ(limb.TargetAngle, 180);
}

}  // namespace
}  // namespace game
