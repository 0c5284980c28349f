/*
 * Poses a small arm with one IK constraint and checks the angles and positions that come out. Arm
 * builds the skeleton as JSON text and passes it through the asset reader. A test then sets the
 * constraint's fields and moves the target bone before it calls UpdateWorldTransform, which solves
 * the chain. Applied rotations and world positions are read after that call, since they hold the
 * solved pose, while the bone's own Rotation keeps the setup angle.
 */
#include "engine/skeleton/ik_constraint.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/skeleton/skeleton.h"
#include "tests/engine/skeleton/skeleton_test_assets.h"

namespace engine {
namespace {

// An arm along the x axis: upper (length 2, setup rotation 10) and lower (length 2), a hand at
// the lower's tip, and a free target bone.
std::shared_ptr<const SkeletonData> Arm(int boneCount, float rootRotation = 0,
                                        float rootScale = 1) {
    // The braces make this a JSON array even with a single name, so the second bone can be
    // appended.
    nlohmann::json ikBones = {"upper"};
    if (boneCount == 2) ikBones.push_back("lower");
    // nlohmann reads a brace list as an object when each entry is a pair that starts with a
    // string, and as an array otherwise. The extra braces around the bones and the constraint
    // therefore decide the shape of the document.
    const nlohmann::json json = {
        {"bones",
         {{{"name", "root"},
           {"rotation", rootRotation},
           {"scaleX", rootScale},
           {"scaleY", rootScale}},
          {{"name", "upper"}, {"parent", "root"}, {"rotation", 10}, {"length", 2}},
          {{"name", "lower"}, {"parent", "upper"}, {"x", 2}, {"length", 2}},
          {{"name", "hand"}, {"parent", "lower"}, {"x", 2}},
          {{"name", "target"}, {"parent", "root"}}}},
        {"ik", {{{"name", "reach"}, {"bones", ikBones}, {"target", "target"}}}}};
    return test::ReadTestSkeleton(json.dump());
}

struct IkCase {
    const char* Name;
    int BoneCount;
    float Mix;
    bool BendPositive;
    glm::vec2 Target;    // in the root's space
    float Upper, Lower;  // expected applied rotations
};

class IkSolving : public testing::TestWithParam<IkCase> {};

TEST_P(IkSolving, TurnsTheBonesTowardsTheTargetByTheMix) {
    const IkCase& c = GetParam();
    Skeleton skeleton(Arm(c.BoneCount));
    IkConstraint& ik = *skeleton.FindIkConstraint("reach");
    ik.Mix = c.Mix;
    ik.BendPositive = c.BendPositive;
    Bone& target = *skeleton.FindBone("target");
    target.X = c.Target.x;
    target.Y = c.Target.y;
    skeleton.UpdateWorldTransform();

    const Bone& upper = *skeleton.FindBone("upper");
    const Bone& lower = *skeleton.FindBone("lower");
    // The mix blends from the setup angles, 10 and 0, to the solved ones. With mix 0.5 and a
    // negative bend, upper goes from 10 halfway to 90, which is 50, and lower from 0 halfway to
    // -90, which is -45.
    EXPECT_NEAR(upper.AppliedRotation(), c.Upper, 1e-3f);
    EXPECT_NEAR(lower.AppliedRotation(), c.Lower, 1e-3f);
    EXPECT_FLOAT_EQ(upper.Rotation, 10) << "IK leaves the local pose to the animations";
    // The hand below the chain follows the solved bones.
    const glm::vec2 tip = lower.LocalToWorld({2, 0});
    const glm::vec2 hand = skeleton.FindBone("hand")->WorldPosition();
    EXPECT_NEAR(hand.x, tip.x, 1e-4f);
    EXPECT_NEAR(hand.y, tip.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IkSolving,
    testing::Values(
        // Within reach the triangle 2, 2, 2√2 gives a right angle at the joint.
        IkCase{"two_bones_mix_1_bend_positive", 2, 1, true, {2, 2}, 0, 90},
        IkCase{"two_bones_mix_1_bend_negative", 2, 1, false, {2, 2}, 90, -90},
        IkCase{"two_bones_mix_half_bend_positive", 2, 0.5f, true, {2, 2}, 5, 45},
        IkCase{"two_bones_mix_half_bend_negative", 2, 0.5f, false, {2, 2}, 50, -45},
        IkCase{"two_bones_mix_0_keeps_the_pose", 2, 0, true, {2, 2}, 10, 0},
        // Out of reach the chain points straight at the target.
        IkCase{"two_bones_beyond_reach", 2, 1, true, {0, 10}, 90, 0},
        IkCase{"two_bones_beyond_reach_mix_half", 2, 0.5f, false, {0, 10}, 50, 0},
        IkCase{"one_bone_mix_1", 1, 1, true, {-3, 0}, 180, 0},
        IkCase{"one_bone_mix_half", 1, 0.5f, true, {0, 3}, 50, 0}),
    [](const testing::TestParamInfo<IkCase>& info) { return std::string(info.param.Name); });

// The target is set in the root's space, so the solver has to undo the root's turn of 30 degrees
// and its scale of 1.5. Its distance from the root is about 2.7, less than the chain's 4, so the
// hand can reach it exactly.
TEST(IkSolving, ReachesTheTargetUnderATurnedAndScaledParent) {
    for (bool bendPositive : {true, false}) {
        Skeleton skeleton(Arm(2, 30, 1.5f));
        skeleton.FindIkConstraint("reach")->BendPositive = bendPositive;
        Bone& target = *skeleton.FindBone("target");
        target.X = 1;
        target.Y = 2.5f;
        skeleton.UpdateWorldTransform();
        const glm::vec2 tip = skeleton.FindBone("hand")->WorldPosition();
        EXPECT_NEAR(tip.x, target.WorldX(), 1e-4f);
        EXPECT_NEAR(tip.y, target.WorldY(), 1e-4f);
        // The joint lies on the side the bend direction asks for.
        const glm::vec2 joint = skeleton.FindBone("lower")->WorldPosition();
        const glm::vec2 toTarget =
            target.WorldPosition() - skeleton.FindBone("upper")->WorldPosition();
        const glm::vec2 toJoint = joint - skeleton.FindBone("upper")->WorldPosition();
        // The sign of this cross product tells on which side of the line to the target the joint
        // lies. For a target at (2, 2) and a joint at (2, 0) it is 2 * 0 - 2 * 2 = -4, the
        // positive bend.
        const float side = toTarget.x * toJoint.y - toTarget.y * toJoint.x;
        EXPECT_EQ(side < 0, bendPositive)
            << "a positive bend turns the joint clockwise of the line";
    }
}

TEST(IkSolving, SetupPoseRestoresMixAndBend) {
    Skeleton skeleton(Arm(2));
    IkConstraint& ik = *skeleton.FindIkConstraint("reach");
    ik.Mix = 0.25f;
    ik.BendPositive = false;
    // Resetting the bones resets the constraints too. Arm gives neither a mix nor a bend, so the
    // values that come back are the reader's defaults, 1 and true.
    skeleton.SetBonesToSetupPose();
    EXPECT_FLOAT_EQ(ik.Mix, 1);
    EXPECT_TRUE(ik.BendPositive);
}

}  // namespace
}  // namespace engine
