// World transforms through parents, re-parenting with and without keeping the world place.
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine {
namespace {

// Compares two vectors component by component with an absolute tolerance of 1e-4, because world
// positions come out of sines and matrix products and rarely match exactly. The checks are EXPECT,
// so a wrong x still lets y and z be reported.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformFixture : testing::Test {
    // The world has to stay declared before the two nodes: members are initialised in declaration
    // order, and both initialisers below call into it.
    World world;
    Node* parent = world.CreateNode("parent");
    Node* child = world.CreateNode("child", parent);
    void SetUp() override {
        parent->SetLocalPosition({10, 2, 50});
        parent->SetLocalEulerZ(90);
        parent->SetLocalScale({2, 2, 1});
        child->SetLocalPosition({1, 0, 0});
    }
};

TEST_F(TransformFixture, ChildFollowsParentTranslationRotationAndScale) {
    // The child's local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned by 90 degrees to (0, 2, 0),
    // then moved by (10, 2, 50).
    ExpectNear(child->WorldPosition(), {10, 4, 50});
    ExpectNear(child->WorldScale(), {2, 2, 1});
    EXPECT_NEAR(child->WorldEulerZ(), 90, 1e-3f);
    parent->SetLocalPosition({0, 0, 50});  // moving the parent moves the cached child
    ExpectNear(child->WorldPosition(), {0, 2, 50});
}

TEST_F(TransformFixture, SetWorldPositionUnderAParent) {
    // Seen from the parent, this point lies (-7, 1, 0) away; turning back by 90 degrees gives (1,
    // 7, 0), and halving gives the local position (0.5, 3.5, 0).
    child->SetWorldPosition({3, 3, 50});
    ExpectNear(child->WorldPosition(), {3, 3, 50});
    ExpectNear(parent->InverseTransformPoint({3, 3, 50}), child->LocalPosition());
}

struct ReparentCase {
    const char* Name;
    glm::vec3 ParentScale;
    float ParentAngle;
};

class Reparent : public testing::TestWithParam<ReparentCase> {};

// Non-uniform parent scale with a turned child would need skew, which a node cannot hold.
TEST_P(Reparent, KeepingTheWorldTransform) {
    World world;
    Node* from = world.CreateNode("from");
    Node* to = world.CreateNode("to");
    Node* n = world.CreateNode("n", from);
    from->SetLocalPosition({1, 2, 0});
    from->SetLocalEulerZ(30);
    n->SetLocalPosition({0.5f, -1, 0});
    n->SetLocalEulerZ(15);
    n->SetLocalScale({-1, 1, 1});  // mirrored, as flipped props are
    to->SetLocalPosition({-4, 1, 0});
    to->SetLocalEulerZ(GetParam().ParentAngle);
    to->SetLocalScale(GetParam().ParentScale);
    // Held by value, so the matrix from under the old parent survives the move.
    const glm::mat4 before = n->WorldMatrix();
    ASSERT_TRUE(n->SetParent(to, true));
    const glm::mat4 after = n->WorldMatrix();
    // Comparing the full matrix catches a lost mirror or angle that equal positions would hide.
    // glm indexes the column first.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(before[c][r], after[c][r], 1e-4f) << c << "," << r;
    // Without keeping, the local transform stays and the world one changes.
    const glm::vec3 local = n->LocalPosition();
    ASSERT_TRUE(n->SetParent(from, false));
    ExpectNear(n->LocalPosition(), local);
}

// The last argument turns the case name into the test's suffix; gtest accepts only unique names
// there, without spaces.
INSTANTIATE_TEST_SUITE_P(Node, Reparent,
                         testing::Values(ReparentCase{"Plain", {1, 1, 1}, 0},
                                         ReparentCase{"Turned", {1, 1, 1}, -70},
                                         ReparentCase{"Scaled", {2, 2, 1}, 0},
                                         ReparentCase{"Mirrored", {-1, 1, 1}, 45}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Node, FindByPathAndSiblingOrder) {
    World world;
    Node* root = world.CreateNode("root");
    Node* base = world.CreateNode("Base", root);
    Node* seat = world.CreateNode("Seat", base);
    world.CreateNode("Bottom", root);
    EXPECT_EQ(root->Find("Base/Seat"), seat);
    // An empty path stands for the node itself, and a path that breaks off at a missing child
    // gives null.
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("Base/Nope"), nullptr);
    EXPECT_EQ(root->Find("Bottom")->SiblingIndex(), 1u);
}

}  // namespace
}  // namespace engine
