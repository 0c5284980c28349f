// The room's pictures through the picture pipeline: cut into tiles when large, measured without
// being loaded, in memory only near the view, and made again when the window's height changes.
#include "engine/render/picture_sprites.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/recording_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "picture_test_support.h"

namespace engine {
namespace {

using testing::TempDir;
using testing::WriteFile;

TEST(TilesOf, CutsALargePictureIntoAGridAndLeavesASmallOneWhole) {
    struct Case {
        glm::ivec2 Size;
        int Columns, Rows;
        glm::ivec2 LastTile;  // the bottom-right tile's size
    };
    const Case cases[] = {
        {{512, 512}, 0, 0, {0, 0}},     {{100, 40}, 0, 0, {0, 0}},
        {{513, 100}, 2, 1, {1, 100}},   {{2930, 1030}, 6, 3, {370, 6}},
        {{200, 1600}, 1, 4, {200, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Size.x << "x" << c.Size.y);
        const std::vector<SpriteTile> tiles = TilesOf(c.Size, 512);
        ASSERT_EQ(tiles.size(), size_t(c.Columns * c.Rows));
        if (tiles.empty()) continue;
        EXPECT_EQ(tiles.back().Region.Size, c.LastTile);
        // Row by row from the top-left, edge to edge, covering the picture once.
        long long area = 0;
        for (size_t i = 0; i < tiles.size(); ++i) {
            const SpriteTile& tile = tiles[i];
            EXPECT_EQ(tile.Region.Origin, glm::ivec2(int(i) % c.Columns, int(i) / c.Columns) * 512);
            EXPECT_FLOAT_EQ(tile.UvMin.x, float(tile.Region.Origin.x) / float(c.Size.x));
            EXPECT_FLOAT_EQ(tile.UvMax.y,
                            float(tile.Region.Origin.y + tile.Region.Size.y) / float(c.Size.y));
            EXPECT_EQ(tile.Texture, 0u);
            area += (long long)tile.Region.Size.x * tile.Region.Size.y;
        }
        EXPECT_EQ(area, (long long)c.Size.x * c.Size.y);
        EXPECT_FLOAT_EQ(tiles.back().UvMax.x, 1.0f);
    }
}

// A street of pictures 4 units apart, seen through a 1280x720 view (19.2 units wide).
struct StreamingTest : ::testing::Test {
    TempDir dir;
    World world;
    RecordingBackend backend{{1280, 720}};
    Camera* camera = nullptr;
    std::vector<SpriteRenderer*> props;

    void SetUp() override {
        std::filesystem::create_directories(dir / "art");
        WriteFile(dir / "art/prop.svg", testing::PropSvg(156));
        // 20 x 2 units: 1333 x 133 pixels at 720 pixels high, three tiles.
        WriteFile(dir / "art/wide.svg", testing::PropSvg(40, 2000, 200));
        world.Service<RenderWorld>().SetViewportSize({1280, 720});
        camera = world.CreateNode("camera")->AddComponent<Camera>();
        for (int i = 0; i < 50; ++i) {
            Node* node = world.CreateNode("prop");
            node->SetWorldPosition({-100 + i * 4.0f, 0, 0});
            auto* sprite = node->AddComponent<SpriteRenderer>();
            sprite->Sprite = "art/prop.svg";
            props.push_back(sprite);
        }
        Node* wide = world.CreateNode("backdrop");
        wide->SetWorldPosition({0, 3, 0});
        wide->AddComponent<SpriteRenderer>()->Sprite = "art/wide.svg";
    }
    void Install(bool streaming) {
        world.Service<PictureSprites>().Install(backend, dir.Path(), dir / "cache", 720 / 10.8f,
                                                streaming);
    }
    PictureMemory LookFrom(float x) {
        camera->GetNode().SetWorldPosition({x, 0, 0});
        world.Service<PictureSprites>().FollowView(*camera, {1280, 720});
        return world.Service<PictureSprites>().Memory();
    }
    static size_t PropBytes() { return 80 * 60 * 4; }  // 1.2 x 0.9 units at 66.67 pixels a unit
};

TEST_F(StreamingTest, OnlyPicturesNearTheViewAreInMemoryAndAllInTheViewAreReady) {
    Install(true);
    world.Service<PictureSprites>().Preload(world.Service<PictureSprites>().SpritePathsInUse());
    EXPECT_EQ(world.Service<PictureSprites>().Memory().Resident, 0) << "measured, not loaded";
    const SpriteAsset* wide = world.Service<SpriteLibrary>().GetStreamed("art/wide.svg");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->PixelSize, glm::ivec2(1333, 133));
    EXPECT_EQ(wide->Tiles.size(), 3u);

    // From the left end: the backdrop (0 +- 10) is far; the props in view are drawn.
    const PictureMemory left = LookFrom(-90);
    for (SpriteRenderer* prop : props) {
        const float x = prop->GetNode().WorldPosition().x;
        if (x > -100 && x < -80) EXPECT_FALSE(prop->Asset()->Away()) << "prop at " << x;
    }
    EXPECT_TRUE(wide->Away());
    // One prop picture shared by every prop: one texture.
    EXPECT_EQ(left.Resident, 1);
    EXPECT_EQ(left.ResidentBytes, PropBytes());

    // From x 12 (the view spans 2.4 to 21.6) the backdrop's two right tiles are in view and
    // drawn; its left one, within the load margin, is on its way or in.
    const PictureMemory middle = LookFrom(12);
    EXPECT_NE(wide->Tiles[1].Texture, 0u);
    EXPECT_NE(wide->Tiles[2].Texture, 0u);
    EXPECT_GE(middle.Resident, 3);
    EXPECT_EQ(middle.Resident + middle.Pending, 4);
    // Back at the left end, the backdrop is let go again.
    const PictureMemory back = LookFrom(-90);
    EXPECT_TRUE(wide->Away());
    EXPECT_EQ(back.ResidentBytes, PropBytes());
}

TEST_F(StreamingTest, WithoutStreamingEveryPictureIsLoadedWholeAndKept) {
    Install(false);
    world.Service<PictureSprites>().Preload(world.Service<PictureSprites>().SpritePathsInUse());
    const PictureMemory memory = LookFrom(-90);
    EXPECT_EQ(memory.Resident, 2);
    EXPECT_EQ(memory.ResidentBytes, PropBytes() + 1333 * 133 * 4);
    EXPECT_EQ(memory.Pending, 0);
    const SpriteAsset* wide = world.Service<SpriteLibrary>().GetStreamed("art/wide.svg");
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->Tiles.empty());
    EXPECT_NE(wide->Texture, 0u);
}

TEST_F(StreamingTest, ATallerWindowMakesThePicturesAgainAtItsScale) {
    Install(true);
    // The UI's pictures are loaded whole; they are made again too.
    const SpriteAsset* button = world.Service<SpriteLibrary>().Get("art/prop.svg");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->PixelSize, glm::ivec2(80, 60));
    LookFrom(0);
    const SpriteAsset* wide = world.Service<SpriteLibrary>().GetStreamed("art/wide.svg");
    ASSERT_EQ(wide->Tiles.size(), 3u);
    camera->GetNode().SetWorldPosition({0, 0, 0});
    world.Service<RenderWorld>().SetViewportSize({1920, 1080});
    world.Service<PictureSprites>().FollowView(*camera, {1920, 1080});
    // 20 x 2 units at 100 pixels a unit: 2000 x 200 pixels, four tiles, those in view drawn.
    EXPECT_EQ(wide->PixelSize, glm::ivec2(2000, 200));
    ASSERT_EQ(wide->Tiles.size(), 4u);
    EXPECT_FALSE(wide->Away());
    EXPECT_EQ(world.Service<SpriteLibrary>().GetStreamed("art/prop.svg")->PixelSize,
              glm::ivec2(120, 90));
    EXPECT_EQ(button->PixelSize, glm::ivec2(120, 90));
    EXPECT_NE(button->Texture, 0u);
    // Counted at the new size only: the whole button, the streamed prop and the four tiles.
    const PictureMemory memory = world.Service<PictureSprites>().Memory();
    EXPECT_EQ(memory.Resident, 6);
    EXPECT_EQ(memory.ResidentBytes, 2u * 120 * 90 * 4 + 2000u * 200 * 4);
}

}  // namespace
}  // namespace engine
