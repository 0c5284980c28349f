// A skeleton on a canvas: drawn in tree order at its rect's pivot through the node's transform,
// faded by canvas groups and tinted by its colour, posed by its animations each frame, drawing
// only the slots it is asked to, and drawing nothing when its file is bad.
#include "engine/ui/ui_skeleton_graphic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/render/recording_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_renderer.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

// Two slots on a bone at (1, 0): a 2 x 1 board behind a 1 x 1 badge at (0, 2). "Slide" moves the
// bone from x = 1 to x = 3 over one second.
constexpr const char* Board = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
  "slots": [{"name": "board", "bone": "arm", "attachment": "board"},
            {"name": "badge", "bone": "arm", "attachment": "badge"}],
  "skins": {"default": {
    "board": {"board": {"picture": "ui/board.svg", "width": 2, "height": 1}},
    "badge": {"badge": {"picture": "ui/badge.svg", "y": 2, "width": 1, "height": 1}}}},
  "animations": {"Slide": {"bones": {"arm": {"translate": [{"time": 0, "x": 1}, {"time": 1, "x": 3}]}}}}
})";

struct UiSkeletonTest : UiFixture {
    RecordingBackend backend{{1920, 1080}};
    DrawList list;
    std::filesystem::path root;
    ResourcePaths saved = ContentLibrary::Default().Paths();

    void SetUp() override {
        UiFixture::SetUp();
        root =
            std::filesystem::temp_directory_path() / ("ui_skeleton_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "ui");
        std::ofstream(root / "ui" / "board.json") << Board;
        std::ofstream(root / "ui" / "broken.json") << R"({"bones": [], "slots": 3})";
        ContentLibrary::Default().SetPaths(ResourcePaths(root));
        SpriteLibrary& sprites = world.Service<SpriteLibrary>();
        sprites.Put("ui/board.svg", SpriteAsset{7, {2, 1}});
        sprites.Put("ui/badge.svg", SpriteAsset{8, {1, 1}});
    }
    void TearDown() override {
        ContentLibrary::Default().SetPaths(saved);
        std::filesystem::remove_all(root);
    }
    // A graphic of the board file on a 400 x 300 rect centred at (500, 300) on the screen.
    UiSkeletonGraphic* Graphic(const char* file = "ui/board.json", Node* parent = nullptr) {
        Node& node = Rect("skeleton", {300, 150}, {700, 450}, parent)->GetNode();
        auto* graphic = node.AddComponent<UiSkeletonGraphic>();
        graphic->SkeletonDataPath = file;
        graphic->Load();
        return graphic;
    }
    void Build() {
        list.Clear();
        world.Service<UiRenderer>().Build(list, backend);
    }
    // The window-pixel box of the quad starting at vertex `first`.
    std::pair<glm::vec2, glm::vec2> Box(size_t first) const {
        glm::vec2 lo(INFINITY), hi(-INFINITY);
        for (size_t i = first; i < first + 4; ++i) {
            lo = glm::min(lo, list.Vertices[i].Position);
            hi = glm::max(hi, list.Vertices[i].Position);
        }
        return {lo, hi};
    }
};

TEST_F(UiSkeletonTest, ItIsDrawnInTreeOrderFromItsPivotThroughTheNodesTransform) {
    Image("behind", {0, 0}, {10, 10})->Color = {0.1f, 1, 1, 1};
    UiSkeletonGraphic* graphic = Graphic();
    Image("over", {0, 0}, {10, 10})->Color = {0.9f, 1, 1, 1};
    Build();
    ASSERT_EQ(list.Vertices.size(), 16u);
    EXPECT_FLOAT_EQ(list.Vertices[0].Color.x, 0.1f);
    EXPECT_FLOAT_EQ(list.Vertices[12].Color.x, 0.9f);
    ASSERT_EQ(list.Batches.size(), 4u);
    EXPECT_EQ(list.Batches[1].Texture, 7u);
    EXPECT_EQ(list.Batches[2].Texture, 8u);
    // The pivot at (500, 300), window y 780; the bone 100 canvas units to the right of it.
    auto [lo, hi] = Box(4);
    EXPECT_EQ(lo, glm::vec2(500, 730));
    EXPECT_EQ(hi, glm::vec2(700, 830));
    std::tie(lo, hi) = Box(8);
    EXPECT_EQ(lo, glm::vec2(550, 530));
    EXPECT_EQ(hi, glm::vec2(650, 630));

    // Scaled and moved with its node, and by its units per skeleton unit.
    graphic->GetNode().SetLocalScale({2, 2, 1});
    graphic->CanvasUnitsPerUnit = 50;
    Build();
    std::tie(lo, hi) = Box(4);
    EXPECT_EQ(lo, glm::vec2(500, 730));
    EXPECT_EQ(hi, glm::vec2(700, 830));
}

TEST_F(UiSkeletonTest, CanvasGroupsFadeItAndItsColourTintsIt) {
    Node& group = Rect("group", {0, 0}, {1920, 1080})->GetNode();
    group.AddComponent<CanvasGroup>()->Alpha = 0.5f;
    UiSkeletonGraphic* graphic = Graphic("ui/board.json", &group);
    graphic->Color = {1, 0.5f, 1, 0.8f};
    Build();
    ASSERT_EQ(list.Vertices.size(), 8u);
    for (const Vertex& v : list.Vertices) EXPECT_EQ(v.Color, glm::vec4(1, 0.5f, 1, 0.4f));
    // Invisible: nothing at all.
    graphic->Color.w = 0;
    Build();
    EXPECT_TRUE(list.Vertices.empty());
}

TEST_F(UiSkeletonTest, ItsAnimationsPoseItEveryFrameAtItsTimeScale) {
    struct Case {
        float timeScale;
        int frames;
        float boardLeft;  // window x of the board's left edge
    };
    for (const Case c : {Case{1, 30, 600}, Case{2, 30, 700}, Case{1, 90, 700}, Case{0, 30, 500}}) {
        UiSkeletonGraphic* graphic = Graphic();
        graphic->TimeScale = c.timeScale;
        graphic->GetAnimationState()->SetAnimation(0, "Slide", false);
        for (int i = 0; i < c.frames; ++i) Frame();
        Build();
        ASSERT_EQ(list.Vertices.size(), 8u);
        EXPECT_NEAR(Box(0).first.x, c.boardLeft, 0.01f) << c.timeScale << " " << c.frames;
        world.Destroy(&graphic->GetNode());
        Frame();
    }
}

TEST_F(UiSkeletonTest, OnlyTheSlotsAskedForAreDrawnAndAnUnknownNameIsReported) {
    struct Case {
        std::vector<std::string> drawn, hidden;
        std::vector<TextureId> textures;
    };
    const Case cases[] = {{{"badge", "flag"}, {}, {8}},
                          {{}, {"board", "flag"}, {8}},
                          {{"board", "badge"}, {"badge"}, {7}},
                          {{}, {}, {7, 8}}};
    for (const Case& c : cases) {
        LogCapture log;
        Node& node = Rect("skeleton", {300, 150}, {700, 450})->GetNode();
        auto* graphic = node.AddComponent<UiSkeletonGraphic>();
        graphic->SkeletonDataPath = "ui/board.json";
        graphic->DrawnSlots = c.drawn;
        graphic->HiddenSlots = c.hidden;
        ASSERT_TRUE(graphic->Load());
        Build();
        std::vector<TextureId> textures;
        for (const DrawBatch& b : list.Batches) textures.push_back(b.Texture);
        EXPECT_EQ(textures, c.textures) << c.textures.size();
        const bool unknown = !c.drawn.empty() && c.drawn.back() == "flag";
        const bool unknownHidden = !c.hidden.empty() && c.hidden.back() == "flag";
        EXPECT_EQ(log.Contains("has no slot \"flag\"", LogLevel::Error), unknown || unknownHidden);
        world.Destroy(&node);
        Frame();
    }
}

TEST_F(UiSkeletonTest, AFileThatDoesNotLoadIsReportedAndDrawsNothing) {
    for (const char* file : {"ui/broken.json", "ui/missing.json"}) {
        LogCapture log;
        UiSkeletonGraphic* graphic = Graphic(file);
        EXPECT_FALSE(graphic->Ready());
        Frame();
        Build();
        EXPECT_TRUE(list.Vertices.empty()) << file;
        EXPECT_TRUE(log.Contains(file, LogLevel::Error)) << file;
    }
}

TEST_F(UiSkeletonTest, ItsPicturesAreRasterisedForTheSizeItIsShownAt) {
    // The scaled loader hands out texture 100 + n for its n-th request.
    std::vector<std::pair<std::string, float>> requests;
    SpriteLibrary& sprites = world.Service<SpriteLibrary>();
    sprites.SetPixelsPerUnit(100);
    sprites.SetScaledLoader([&](const std::string& path, float rasterScale) {
        requests.emplace_back(path, rasterScale);
        return std::make_unique<SpriteAsset>(SpriteAsset{TextureId(100 + requests.size()), {1, 1}});
    });
    struct Case {
        float CanvasUnitsPerUnit, NodeScale;
        float Step;  // 1: the room's pictures (textures 7 and 8)
    };
    const Case cases[] = {
        {100, 1, 1},  {105, 1, 1},         {100, 1.6f, 2},
        {165, 1, 2},  {270, 1, 2.828427f}, {100, 2.7f, 2.828427f},
        {1000, 1, 4},
    };
    UiSkeletonGraphic* graphic = Graphic();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.CanvasUnitsPerUnit << " x " << c.NodeScale);
        graphic->CanvasUnitsPerUnit = c.CanvasUnitsPerUnit;
        graphic->GetNode().SetLocalScale({c.NodeScale, c.NodeScale, 1});
        const size_t before = requests.size();
        Build();
        Build();  // a second frame asks for nothing new
        ASSERT_EQ(list.Batches.size(), 2u);
        if (c.Step == 1) {
            EXPECT_EQ(requests.size(), before);
            EXPECT_EQ(list.Batches[0].Texture, 7u);
            EXPECT_EQ(list.Batches[1].Texture, 8u);
            continue;
        }
        // Each picture at the step at or above the size shown, never softer than it.
        const char* pictures[] = {"ui/board.svg", "ui/badge.svg"};
        for (size_t i = 0; i < 2; ++i) {
            const size_t request = list.Batches[i].Texture - 101;
            ASSERT_LT(request, requests.size());
            EXPECT_EQ(requests[request].first, pictures[i]);
            EXPECT_FLOAT_EQ(requests[request].second, c.Step);
        }
    }
    // Each picture was rasterised once for each step it was shown at: 2, 2.83 and 4.
    EXPECT_EQ(requests.size(), 6u);
    // A sharper picture that cannot be had is drawn at the room's scale.
    sprites.SetScaledLoader([](const std::string&, float) { return nullptr; });
    graphic->CanvasUnitsPerUnit = 140;  // a step not asked for before
    graphic->GetNode().SetLocalScale({1, 1, 1});
    Build();
    ASSERT_EQ(list.Batches.size(), 2u);
    EXPECT_EQ(list.Batches[0].Texture, 7u);
}

TEST(RasterScaleStep, RoundsUpToHalfOctavesAllowingATenthOfStretch) {
    const std::pair<float, float> cases[] = {
        {0.5f, 1}, {1, 1}, {1.1f, 1}, {1.2f, 1.414214f}, {2, 2}, {2.2f, 2}, {2.7f, 2.828427f},
        {3.2f, 4}, {4, 4}, {9, 4}};
    for (auto [wanted, step] : cases) EXPECT_FLOAT_EQ(RasterScaleStep(wanted), step) << wanted;
}

}  // namespace
}  // namespace engine
