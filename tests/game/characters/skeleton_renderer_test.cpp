// Drawing a character's skeleton in the room: its meshes go into the frame through its node's
// transform, a negative x scale mirrors it, the view culls it by its mesh, time scale speeds its
// animations, and a skeleton that does not load draws nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {
namespace {

class SkeletonRendererTest : public ::testing::Test {
protected:
    SkeletonRendererTest() {
        world.Service<RenderWorld>().SetViewportSize({1920, 1080});
        // Every picture is a 1-pixel texture: the frame's geometry is what is checked.
        world.Service<SpriteLibrary>().SetLoader([](const std::string&) {
            auto asset = std::make_unique<SpriteAsset>();
            asset->Texture = 7;
            return asset;
        });
        Node* eye = world.CreateNode("camera");
        eye->SetWorldPosition({0, 0, 0});
        camera = eye->AddComponent<Camera>();
    }

    SkeletonRenderer* Character(glm::vec3 at, float scaleX = 1,
                                const std::string& path = "characters/human.json") {
        Node* node = world.CreateNode("character");
        node->SetWorldPosition(at);
        node->SetLocalScale({scaleX, 1, 1});
        auto* renderer = node->AddComponent<SkeletonRenderer>();
        renderer->SkeletonDataPath = path;
        renderer->Load();
        return renderer;
    }

    DrawList Draw() {
        world.Step(1.0f / 60);
        DrawList list;
        world.Service<RenderWorld>().BuildFrame(*camera, list);
        return list;
    }

    World world;
    Camera* camera = nullptr;
};

// Smallest and largest pixel x of the frame.
std::pair<float, float> PixelSpanX(const DrawList& list) {
    float lo = 1e9f, hi = -1e9f;
    for (const Vertex& v : list.Vertices) {
        lo = std::min(lo, v.Position.x);
        hi = std::max(hi, v.Position.x);
    }
    return {lo, hi};
}

TEST_F(SkeletonRendererTest, ItsMeshIsDrawnAtItsNodeAndMirroredByANegativeScale) {
    SkeletonRenderer* human = Character({0, -2, 50});
    ASSERT_TRUE(human->Ready());
    const DrawList upright = Draw();
    ASSERT_FALSE(upright.Vertices.empty());
    EXPECT_EQ(upright.Indices.size(), human->Mesh().Indices.size());
    EXPECT_TRUE(std::all_of(upright.Batches.begin(), upright.Batches.end(),
                            [](const DrawBatch& b) { return b.Texture == 7; }));
    const auto [lo, hi] = PixelSpanX(upright);

    human->GetNode().SetLocalScale({-1, 1, 1});
    const auto [mlo, mhi] = PixelSpanX(Draw());
    // Mirrored about the node (which is at the middle of the view, pixel 960).
    EXPECT_NEAR(mlo, 1920 - hi, 0.5f);
    EXPECT_NEAR(mhi, 1920 - lo, 0.5f);
}

TEST_F(SkeletonRendererTest, TheViewCullsItByItsMesh) {
    SkeletonRenderer* human = Character({0, -2, 50});
    Draw();
    glm::vec2 min, max;
    ASSERT_TRUE(human->WorldBounds(min, max));
    EXPECT_NEAR(min.y, -2, 0.3f);    // the feet at the node
    EXPECT_GT(max.y - min.y, 1.5f);  // the head well above
    EXPECT_EQ(world.Service<RenderWorld>().LastDrawnCount(), 1u);

    human->GetNode().SetWorldPosition({max.x - min.x + 12, -2, 50});
    EXPECT_TRUE(Draw().Vertices.empty());
    EXPECT_EQ(world.Service<RenderWorld>().LastDrawnCount(), 0u);
}

TEST_F(SkeletonRendererTest, TimeScaleSpeedsItsAnimations) {
    SkeletonRenderer* human = Character({0, 0, 50});
    human->TimeScale = 2;
    TrackEntry* entry = human->GetAnimationState()->SetAnimation(3, "Sit", false);
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    EXPECT_NEAR(entry->TrackTime(), 1.0f, 1e-4f);
}

TEST_F(SkeletonRendererTest, GameCodeBoneChangesShowInTheSameFrame) {
    SkeletonRenderer* human = Character({0, 0, 50});
    world.Step(1.0f / 60);
    Bone* hip = human->GetSkeleton()->FindBone("bone");
    hip->Y += 1;
    human->UpdateWorldTransform();
    EXPECT_NEAR(human->BoneWorldPosition(*hip).y, 2, 1e-4f);
}

TEST_F(SkeletonRendererTest, ASkeletonThatDoesNotLoadDrawsNothing) {
    for (const char* path : {"characters/no_such_person.json", ""}) {
        SkeletonRenderer* broken = Character({0, 0, 50}, 1, path);
        EXPECT_FALSE(broken->Ready()) << path;
        EXPECT_EQ(broken->GetSkeleton(), nullptr);
        EXPECT_TRUE(Draw().Vertices.empty()) << path;
        broken->GetNode().GetWorld().Destroy(&broken->GetNode());
    }
}

}  // namespace
}  // namespace engine
