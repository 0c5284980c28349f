/*
 * Builds small bone hierarchies from JSON and checks world positions, rotations and scales, the
 * conversions between world, local and parent space, and the return to the setup pose. Local
 * fields are plain inputs that a test may overwrite; world values follow them only when the
 * skeleton's world transform is updated. The chain cases are a table run by one parameterised
 * test, while the other tests share a rotated, stretched and sheared arm.
 */
#include "engine/skeleton/bone.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/skeleton/skeleton.h"
#include "tests/engine/skeleton/skeleton_test_assets.h"

namespace engine {
namespace {

// The defaults change nothing, so a case lists only the leading values it needs.
struct LocalPose {
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
};

struct ChainCase {
    const char* Name;
    LocalPose Root, Middle, Tip;  // a chain root -> middle -> tip
    float SkeletonScaleX;
    glm::vec2 TipPosition;
    float TipRotation;
    glm::vec2 TipScale;
};

// A null parent leaves the key out, which makes the bone a root. Parents have to be listed before
// their children in the bones array, as the chain test does.
nlohmann::json BoneJson(const char* name, const char* parent, const LocalPose& p) {
    nlohmann::json bone = {{"name", name},           {"x", p.X},           {"y", p.Y},
                           {"rotation", p.Rotation}, {"scaleX", p.ScaleX}, {"scaleY", p.ScaleY}};
    if (parent) bone["parent"] = parent;
    return bone;
}

class BoneChain : public testing::TestWithParam<ChainCase> {};

TEST_P(BoneChain, WorldTransformFollowsTheParents) {
    const ChainCase& c = GetParam();
    const nlohmann::json json = {
        {"bones",
         {BoneJson("root", nullptr, c.Root), BoneJson("middle", "root", c.Middle),
          BoneJson("tip", "middle", c.Tip)}}};
    Skeleton skeleton(test::ReadTestSkeleton(json.dump()));
    // The skeleton's scale enters the world values during the update, so it must be set first.
    skeleton.ScaleX = c.SkeletonScaleX;
    skeleton.UpdateWorldTransform();

    const Bone& tip = *skeleton.FindBone("tip");
    EXPECT_NEAR(tip.WorldX(), c.TipPosition.x, 1e-4f);
    EXPECT_NEAR(tip.WorldY(), c.TipPosition.y, 1e-4f);
    EXPECT_NEAR(tip.WorldRotationX(), c.TipRotation, 1e-3f);
    EXPECT_NEAR(tip.WorldScaleX(), c.TipScale.x, 1e-4f);
    EXPECT_NEAR(tip.WorldScaleY(), c.TipScale.y, 1e-4f);
}

// In the turning case, the middle bone lies at (2, 0) turned by 90, which is (0, 2), and faces
// 180; the tip's (1, 0) then leads to (-1, 2), with rotation 180 - 45 = 135. In the stretching
// case, x is 1 × 2 + 1 × 2 = 4. Mirroring turns x = 3 into -3 and a rotation of 30 into 180 - 30 =
// 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoneChain,
    testing::Values(ChainCase{"translations_add", {1, 2}, {3, 0}, {0, 4}, 1, {4, 6}, 0, {1, 1}},
                    ChainCase{"rotations_add_and_turn_children",
                              {0, 0, 90},
                              {2, 0, 90},
                              {1, 0, -45},
                              1,
                              {-1, 2},
                              135,
                              {1, 1}},
                    ChainCase{"scale_stretches_positions_and_children",
                              {0, 0, 0, 2, 3},
                              {1, 1},
                              {1, 0, 0, 0.5f, 1},
                              1,
                              {4, 3},
                              0,
                              {1, 3}},
                    ChainCase{"rotated_parent_then_scaled_child",
                              {1, 1, 90},
                              {2, 0, -90, 2, 2},
                              {3, 0},
                              1,
                              {7, 3},
                              0,
                              {2, 2}},
                    ChainCase{
                        "mirrored_skeleton", {1, 0}, {2, 0}, {0, 0, 30}, -1, {-3, 0}, 150, {1, 1}}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.Name); });

// Uneven scale on a rotated parent, plus shear on the child, skews the arm's axes. A conversion
// that merely undid rotation and scale would not get back to its starting point.
std::shared_ptr<const SkeletonData> TiltedArm() {
    return test::ReadTestSkeleton(R"({"bones": [
        {"name": "root", "x": 1, "y": -2, "rotation": 30, "scaleX": 2, "scaleY": 0.5},
        {"name": "arm", "parent": "root", "x": 1.5, "y": 0.25, "rotation": 40, "shearX": 5}
    ]})");
}

TEST(Bone, LocalAndWorldConversionsAreInverse) {
    // World values are read straight after construction, with no update call in between.
    Skeleton skeleton(TiltedArm());
    const Bone& arm = *skeleton.FindBone("arm");
    for (glm::vec2 point : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(-2.5f, 3)}) {
        const glm::vec2 back = arm.WorldToLocal(arm.LocalToWorld(point));
        EXPECT_NEAR(back.x, point.x, 1e-4f);
        EXPECT_NEAR(back.y, point.y, 1e-4f);
    }
    for (float angle : {0.0f, 45.0f, -120.0f}) {
        EXPECT_NEAR(arm.WorldToLocalRotation(arm.LocalToWorldRotation(angle)), angle, 1e-3f);
    }
    // The arm's local x axis has angle 0, so converting it must give the world rotation of that
    // axis.
    EXPECT_NEAR(arm.LocalToWorldRotation(0), arm.WorldRotationX(), 1e-3f);
    const glm::vec2 origin = arm.LocalToWorld({0, 0});
    EXPECT_NEAR(origin.x, arm.WorldX(), 1e-5f);
    EXPECT_NEAR(origin.y, arm.WorldY(), 1e-5f);
    // Seen from the parent, the arm's origin is its own local x and y from the JSON.
    const glm::vec2 inParent = arm.WorldToParent(arm.WorldPosition());
    EXPECT_NEAR(inParent.x, 1.5f, 1e-4f);
    EXPECT_NEAR(inParent.y, 0.25f, 1e-4f);
}

TEST(Bone, SetupPoseRestoresTheLocalPoseAndAppliedRotationFollowsIt) {
    Skeleton skeleton(TiltedArm());
    Bone& arm = *skeleton.FindBone("arm");
    arm.Rotation = 90;
    arm.X = 7;
    arm.ScaleY = 3;
    // The applied rotation is taken over in this update; writing the field alone does not change
    // world values.
    skeleton.UpdateWorldTransform();
    EXPECT_FLOAT_EQ(arm.AppliedRotation(), 90);
    skeleton.SetBonesToSetupPose();
    EXPECT_FLOAT_EQ(arm.Rotation, 40);
    EXPECT_FLOAT_EQ(arm.X, 1.5f);
    // The JSON gives no scaleY, so the setup value is the default 1. The shear was never changed
    // and must survive the reset.
    EXPECT_FLOAT_EQ(arm.ScaleY, 1);
    EXPECT_FLOAT_EQ(arm.ShearX, 5);
}

}  // namespace
}  // namespace engine
