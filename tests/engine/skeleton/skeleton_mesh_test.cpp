/*
 * Turns a posed skeleton into vertices, indices and draw batches and checks all three. Build walks
 * the slots in draw order, writes four vertices and six indices for each visible slot, and starts
 * a new batch when the picture changes. Calling it again replaces the earlier result, which lets
 * one mesh object be reused as the pose changes.
 */
#include "engine/skeleton/skeleton_mesh.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/skeleton_test_assets.h"

namespace engine {
namespace {

// A bone at (1, 0) turned a quarter; three slots on it, two showing the same picture.
std::shared_ptr<const SkeletonData> Puppet() {
    // Hat and feather share hat.svg and follow each other in the slot order, which is what the
    // batch test relies on.
    return test::ReadTestSkeleton(R"({
      "bones": [{"name": "root"}, {"name": "neck", "parent": "root", "x": 1, "rotation": 90}],
      "slots": [
        {"name": "head", "bone": "neck", "color": "#ff808080", "attachment": "head"},
        {"name": "hat", "bone": "neck", "attachment": "hat"},
        {"name": "feather", "bone": "neck", "attachment": "feather"}
      ],
      "skins": {"default": {
        "head": {"head": {"picture": "head.svg", "x": 1, "width": 2, "height": 1, "color": "#80ffffff"}},
        "hat": {"hat": {"picture": "hat.svg", "width": 1, "height": 1}},
        "feather": {"feather": {"picture": "hat.svg", "y": 1, "width": 1, "height": 1}}
      }}
    })");
}

TEST(SkeletonMesh, QuadsAreInSkeletonSpaceWithUvsAndTints) {
    Skeleton skeleton(Puppet());
    skeleton.Color = glm::vec4(1, 1, 0.5f, 1);
    SkeletonMesh mesh;
    mesh.Build(skeleton);
    ASSERT_EQ(mesh.Vertices.size(), 12u);

    // The head is 2 × 1 centred 1 along the neck's x axis, which points up from (1, 0).
    const glm::vec2 positions[4] = {{1.5f, 0}, {1.5f, 2}, {0.5f, 2}, {0.5f, 0}};
    // The v coordinate is 1 at the bottom edge and 0 at the top, so a picture stored from its top
    // row down appears upright.
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.Vertices[size_t(i)].Position.x, positions[i].x, 1e-5f) << i;
        EXPECT_NEAR(mesh.Vertices[size_t(i)].Position.y, positions[i].y, 1e-5f) << i;
        EXPECT_EQ(mesh.Vertices[size_t(i)].Uv, uvs[i]) << i;
    }
    const glm::vec4 tint = mesh.Vertices[0].Color;  // slot × attachment × skeleton
    EXPECT_NEAR(tint.x, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(tint.y, 128 / 255.0f, 1e-6f);
    // Blue is 128/255 from the slot, 1 from the attachment and 0.5 from the skeleton, multiplied
    // together.
    EXPECT_NEAR(tint.z, 0.5f * 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(tint.w, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(mesh.Indices,
              (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8}));
}

TEST(SkeletonMesh, BatchesFollowTheDrawOrderAndSkipHiddenSlots) {
    Skeleton skeleton(Puppet());
    SkeletonMesh mesh;
    mesh.Build(skeleton);
    ASSERT_EQ(mesh.Batches.size(), 2u);
    EXPECT_EQ(mesh.Batches[0].Picture, "head.svg");
    EXPECT_EQ(mesh.Batches[1].Picture, "hat.svg");
    EXPECT_EQ(mesh.Batches[1].FirstIndex, 6);
    EXPECT_EQ(mesh.Batches[1].IndexCount, 12) << "neighbours with one picture share a batch";

    std::vector<Slot*>& order = skeleton.DrawOrder();
    // The list is the skeleton's own, so swapping two pointers changes what is drawn first. The
    // two hat.svg quads are now apart, and joining them into one batch would draw one of them on
    // the wrong side of the head.
    std::swap(order[0], order[1]);  // hat, head, feather
    mesh.Build(skeleton);
    ASSERT_EQ(mesh.Batches.size(), 3u);
    EXPECT_EQ(mesh.Batches[1].Picture, "head.svg");

    // Alpha 0 hides the head although it still has an attachment, and the next call takes the
    // feather's attachment away. Only the hat's quad is left, with 4 vertices and 6 indices.
    skeleton.FindSlot("head")->Color.w = 0;
    skeleton.SetAttachment("feather", "");
    mesh.Build(skeleton);
    ASSERT_EQ(mesh.Batches.size(), 1u);
    EXPECT_EQ(mesh.Vertices.size(), 4u);
    EXPECT_EQ(mesh.Batches[0].IndexCount, 6);
}

}  // namespace
}  // namespace engine
