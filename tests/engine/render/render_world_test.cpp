// Building a frame: camera conversions, culling, sorting and sprite geometry.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/camera.h"
#include "engine/render/recording_backend.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Each test gets its own world, render service, camera and draw list. Sprites placed in the world
// pass through BuildFrame into `list`, whose vertices are in window pixels.
struct RenderFixture : testing::Test {
    World world;
    // Bound through `world`, so `world` has to be declared above it: members are initialised in
    // declaration order.
    RenderWorld& render = world.Service<RenderWorld>();
    Camera* camera = nullptr;
    DrawList list;

    void SetUp() override {
        // At 100 pixels per unit the view spans 19.2 x 10.8 units, which gives the pixel numbers
        // expected below.
        render.SetViewportSize({1920, 1080});  // 100 pixels per unit
        camera = world.CreateNode("camera")->AddComponent<Camera>();
        // Texture 7, 2 x 1 units, pivot halfway along the bottom edge: a cup at x = 1 spans x 0 to
        // 2.
        world.Service<SpriteLibrary>().Put("cup", SpriteAsset{7, {2, 1}, {0.5f, 0}});
    }
    // Places an active "cup" sprite at `at`. Every sprite gets z 50, so tests that compare draw
    // order vary only layer, order and creation. Callers change the returned component before
    // building the frame.
    SpriteRenderer* Sprite(const char* name, glm::vec2 at,
                           SortingLayer layer = SortingLayer::Objects, int order = 0) {
        Node* n = world.CreateNode(name);
        n->SetWorldPosition({at, 50});
        auto* s = n->AddComponent<SpriteRenderer>();
        s->Sprite = "cup";
        s->SortingLayer = layer;
        s->OrderInLayer = order;
        return s;
    }
};

TEST_F(RenderFixture, CameraConvertsBetweenScreenAndWorld) {
    camera->GetNode().SetWorldPosition({10, 0, 0});
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 100);
    EXPECT_EQ(camera->WorldToScreenPoint({10, 0, 50}), glm::vec3(960, 540, 50));
    // Screen points count up from the bottom left: 960 / 100 = 9.6 units left of the camera's x of
    // 10, and 540 / 100 = 5.4 below its y of 0.
    EXPECT_EQ(camera->ScreenToWorldPoint({0, 0, 50}), glm::vec3(10 - 9.6f, -5.4f, 50));
    EXPECT_EQ(camera->HalfExtents(), glm::vec2(9.6f, 5.4f));
}

TEST_F(RenderFixture, SpriteCornersLandOnPixelsFromItsPivot) {
    Sprite("cup", {1, 0});
    render.BuildFrame(*camera, list);
    ASSERT_EQ(list.Vertices.size(), 4u);
    // Pivot at the bottom centre: 2 x 1 units from (0, 0) to (2, 1) in the world.
    EXPECT_EQ(list.Vertices[0].Position, glm::vec2(960, 540));
    // Draw list y runs down, unlike the camera's screen points: one unit up from 540 is 440, and
    // two units right of 960 is 1160.
    EXPECT_EQ(list.Vertices[2].Position, glm::vec2(1160, 440));
    EXPECT_EQ(list.Batches.size(), 1u);
    EXPECT_EQ(list.Batches[0].Texture, 7u);
}

// The sprites are created out of order, so neither creation order nor order in layer alone could
// give 1 to 6. Selection at -5 still comes after Objects at 10, because the layer is compared
// first.
TEST_F(RenderFixture, SortsByLayerThenOrderThenCreationAndCullsOutsideTheView) {
    // Each sprite's red channel names it, so the draw list shows the order.
    const std::tuple<float, SortingLayer, int, glm::vec2> sprites[] = {
        {6, SortingLayer::Selection, -5, {0, 0}},
        {5, SortingLayer::Objects, 10, {0, 0}},
        {2, SortingLayer::Objects, -10, {0, 0}},
        {1, SortingLayer::Background, 99, {0, 0}},
        {3, SortingLayer::Objects, 0, {0, 0}},
        {4, SortingLayer::Objects, 0, {0, 0}},   // a tie: creation order
        {9, SortingLayer::Objects, 0, {50, 0}},  // outside the view
    };
    for (auto [name, layer, order, at] : sprites)
        Sprite("s", at, layer, order)->Color = {name / 10, 1, 1, 1};
    // Left white, this sprite would show up as 10 in `drawn` if an inactive node were still built.
    Sprite("hidden", {0, 0})->GetNode().SetActive(false);
    render.BuildFrame(*camera, list);
    EXPECT_EQ(render.LastDrawnCount(), 6u);
    std::vector<int> drawn;
    // A plain sprite is one quad of four vertices, so every fourth vertex starts a new sprite.
    // Rounding keeps a value such as 0.3f * 10 from being cut to the integer below.
    for (size_t i = 0; i < list.Vertices.size(); i += 4)
        drawn.push_back(int(std::round(list.Vertices[i].Color.x * 10)));
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(RenderFixture, GlobalLightTintsRoomSpritesOnly) {
    render.GlobalLight = {0.5f, 0.5f, 1, 1};
    Sprite("room", {0, 0});
    // Order 1 puts this sprite second, so its vertices start at index 4.
    Sprite("ui-like", {0, 0}, SortingLayer::Objects, 1)->AffectedByLight = false;
    render.BuildFrame(*camera, list);
    EXPECT_EQ(list.Vertices[0].Color, glm::vec4(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(list.Vertices[4].Color, glm::vec4(1, 1, 1, 1));
}

TEST_F(RenderFixture, TiledSpritesRepeatAndCutTheLastTile) {
    SpriteRenderer* s = Sprite("fence", {0, 0});
    s->Mode = SpriteRenderer::DrawMode::Tiled;
    s->Size = {5, 1};  // two whole tiles of 2 and half a tile
    render.BuildFrame(*camera, list);
    // 5 / 2 gives two whole tiles and a cut one: three quads of four vertices.
    ASSERT_EQ(list.Vertices.size(), 12u);
    // Vertices 8 and 9 are the bottom corners of the third quad. Its right edge stops at half the
    // texture and lies 1 unit, or 100 pixels, from its left.
    EXPECT_FLOAT_EQ(list.Vertices[8 + 1].Uv.x, 0.5f);
    EXPECT_FLOAT_EQ(list.Vertices[8 + 1].Position.x - list.Vertices[8].Position.x, 100);
}

TEST_F(RenderFixture, ATiledPictureDrawsEachTileInMemoryOverItsOwnPart) {
    // A 2 x 1 picture in two tiles side by side; only the left one is in memory.
    SpriteAsset wide{0, {2, 1}, {0.5f, 0}};
    // Each tile holds a texture, its pixel rectangle and its lowest and highest uv in the whole
    // picture. Texture 0 marks a tile that is not in memory.
    wide.Tiles = {{11, {{0, 0}, {100, 100}}, {0, 0}, {0.5f, 1}},
                  {0, {{100, 0}, {100, 100}}, {0.5f, 0}, {1, 1}}};
    world.Service<SpriteLibrary>().Put("wide", wide);
    struct Case {
        bool FlipX;
        float Left, Right;  // pixels the left tile covers
    };
    // Centred on x 960, the picture spans 860 to 1060. Mirroring moves the left tile into the
    // right half, 960 to 1060.
    for (const Case c : {Case{false, 860, 960}, Case{true, 960, 1060}}) {
        SCOPED_TRACE(c.FlipX ? "mirrored" : "as drawn");
        list.Clear();
        SpriteRenderer* s = Sprite("wide", {0, 0});
        s->Sprite = "wide";
        s->FlipX = c.FlipX;
        render.BuildFrame(*camera, list);
        ASSERT_EQ(list.Batches.size(), 1u);
        EXPECT_EQ(list.Batches[0].Texture, 11u);
        ASSERT_EQ(list.Vertices.size(), 4u);
        EXPECT_FLOAT_EQ(list.Vertices[0].Position.x, c.Left);
        EXPECT_FLOAT_EQ(list.Vertices[1].Position.x, c.Right);
        // The tile's own texture is drawn whole, mirrored with the sprite.
        EXPECT_FLOAT_EQ(list.Vertices[0].Uv.x, c.FlipX ? 1.0f : 0.0f);
        // Switched off so that the next case's frame holds one sprite, not two.
        s->GetNode().SetActive(false);
    }
    // With no tile in memory nothing is drawn, not even a plain rectangle.
    world.Service<SpriteLibrary>().Put("wide", SpriteAsset{0, {2, 1}, {0.5f, 0}, {}, {}, {{}}});
    // The mirrored case left four vertices here, which must not reach the empty check.
    list.Clear();
    Sprite("wide", {0, 0})->Sprite = "wide";
    render.BuildFrame(*camera, list);
    EXPECT_TRUE(list.Vertices.empty());
}

TEST_F(RenderFixture, MissingSpritesDrawNothing) {
    Sprite("nothing", {0, 0})->Sprite = "no/such/picture.svg";
    render.BuildFrame(*camera, list);
    EXPECT_TRUE(list.Vertices.empty());
}

TEST(SdlRenderBackend, DrawsOffScreenAndReadsThePixelsBack) {
    auto backend = SdlRenderBackend::Offscreen({64, 32});
    ASSERT_TRUE(backend);
    // With a single texel, every uv samples the same red.
    const uint8_t red[4] = {255, 0, 0, 255};
    const TextureId texture = backend->CreateTexture(1, 1, red);
    ASSERT_NE(texture, 0u);
    DrawList list;
    // Bottom left first, with y down: the quad covers the left half of the frame, so x = 10 is red
    // and x = 50 keeps the blue clear colour.
    const glm::vec2 corners[4] = {{0, 32}, {32, 32}, {32, 0}, {0, 0}};
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(texture, corners, uvs, {1, 1, 1, 1});
    backend->BeginFrame({0, 0, 1, 1});
    backend->Submit(list);
    backend->EndFrame();
    std::vector<uint8_t> pixels;
    glm::ivec2 size;
    ASSERT_TRUE(backend->ReadPixels(pixels, size));
    ASSERT_EQ(size, glm::ivec2(64, 32));
    auto at = [&](int x, int y) {
        return glm::ivec4(pixels[(y * 64 + x) * 4], pixels[(y * 64 + x) * 4 + 1],
                          pixels[(y * 64 + x) * 4 + 2], pixels[(y * 64 + x) * 4 + 3]);
    };
    EXPECT_EQ(at(10, 10), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(at(50, 10), glm::ivec4(0, 0, 255, 255));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Draws `list` over `clear` and reads the frame back.
std::vector<uint8_t> DrawAndRead(SdlRenderBackend& backend, const DrawList& list, glm::vec4 clear) {
    backend.BeginFrame(clear);
    backend.Submit(list);
    backend.EndFrame();
    std::vector<uint8_t> pixels;
    glm::ivec2 size;
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // one.
    EXPECT_TRUE(backend.ReadPixels(pixels, size));
    return pixels;
}

TEST(SdlRenderBackend, CopiesThatShareAnEdgeBetweenPixelsMeetWithNoGap) {
    // Two tiles of one picture meeting at x = 10.2: every column from the first's left edge to the
    // second's right edge is covered.
    auto backend = SdlRenderBackend::Offscreen({32, 8});
    ASSERT_TRUE(backend);
    const uint8_t red[4] = {255, 0, 0, 255};
    const TextureId texture = backend->CreateTexture(1, 1, red);
    DrawList list;
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const auto& [lo, hi] : {std::pair{0.6f, 10.2f}, std::pair{10.2f, 20.0f}}) {
        const glm::vec2 corners[4] = {{lo, 8}, {hi, 8}, {hi, 0}, {lo, 0}};
        list.AddQuad(texture, corners, uvs, {1, 1, 1, 1});
    }
    const std::vector<uint8_t> pixels = DrawAndRead(*backend, list, {0, 0, 1, 1});
    ASSERT_EQ(pixels.size(), 32u * 8 * 4);
    // Reads the red byte along row 4; a gap would show the blue clear colour's 0. Column 0 is left
    // out as the first tile starts at 0.6, and column 10 holds the shared edge.
    for (int x = 1; x < 20; ++x) EXPECT_EQ(pixels[size_t(4 * 32 + x) * 4], 255) << "column " << x;
}

TEST(SdlRenderBackend, FarOffOrBrokenCornersAreKeptWithinReach) {
    auto backend = SdlRenderBackend::Offscreen({64, 32});
    ASSERT_TRUE(backend);
    const uint8_t green[4] = {0, 255, 0, 255};
    const TextureId texture = backend->CreateTexture(1, 1, green);
    DrawList list;
    const Vertex far[3] = {{{-1e9f, 0}, {1, 1, 1, 1}, {-3, 0}},
                           {{NAN, 1e9f}, {1, 1, 1, 1}, {NAN, 7}},
                           {{64, 1e12f}, {1, 1, 1, 1}, {1, 1}}};
    const int indices[3] = {0, 1, 2};
    list.AddTriangles(texture, far, 3, indices, 3);
    DrawAndRead(*backend, list, {0, 0, 0, 1});  // must not crash
}

}  // namespace
}  // namespace engine
