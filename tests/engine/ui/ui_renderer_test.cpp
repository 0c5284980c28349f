// Drawing the UI: tree and canvas order, canvas group alpha, masks, no room light, and texts
// rendered once into textures.
#include "engine/ui/ui_renderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <iostream>

#include "engine/core/log.h"
#include "engine/platform/app_runner.h"
#include "engine/render/recording_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

// Counts the textures made and destroyed, and keeps nothing else.
struct CountingBackend final : RenderBackend {
    int Created = 0, Destroyed = 0;
    TextureId CreateTexture(int, int, const uint8_t*) override { return TextureId(++Created); }
    void DestroyTexture(TextureId) override { ++Destroyed; }
    glm::ivec2 OutputSize() const override { return Size; }
    void BeginFrame(const glm::vec4&) override {}
    void Submit(const DrawList&) override {}
    void EndFrame() override {}
    bool ReadPixels(std::vector<uint8_t>&, glm::ivec2&) override { return false; }
    glm::ivec2 Size{1920, 1080};
};

struct UiRendererTest : UiFixture {
    RecordingBackend backend{{1920, 1080}};
    DrawList list;
    UiRenderer& renderer = world.Service<UiRenderer>();

    void Build(RenderBackend& target) {
        list.Clear();
        renderer.Build(list, target);
    }
    void Build() { Build(backend); }
    // The red channel of each quad, times ten: the tests name their images by it.
    std::vector<int> QuadNames() const {
        std::vector<int> names;
        for (size_t i = 0; i < list.Vertices.size(); i += 4)
            names.push_back(int(std::lround(list.Vertices[i].Color.x * 10)));
        return names;
    }
    UiImage* Named(int name, Node* parent = nullptr) {
        UiImage* image = Image("i", {0, 0}, {10, 10}, parent);
        image->Color = {name / 10.0f, 1, 1, 1};
        return image;
    }
    static bool FontInstalled(World& world) {
        return !world.Service<FontLibrary>().FontFile().empty();
    }
};

TEST_F(UiRendererTest, DrawsDepthFirstInTreeOrderAndCanvasesBySortOrder) {
    UiImage* a = Named(1);
    Named(2, &a->GetNode());
    Named(3, &Named(2, &a->GetNode())->GetNode())->Color.x = 0.3f;
    Named(4);
    Named(5)->GetNode().SetActive(false);
    Named(6)->SetEnabled(false);
    // A canvas made later but sorted first draws underneath.
    Node* back = world.CreateNode("back");
    back->AddComponent<Canvas>()->SortOrder = -5;
    Named(0, back);
    Build();
    EXPECT_EQ(QuadNames(), (std::vector<int>{0, 1, 2, 2, 3, 4}));
    EXPECT_EQ(renderer.LastDrawnCount(), 6u);
}

TEST_F(UiRendererTest, CanvasGroupsFadeTheirSubtreeAndTheRoomLightDoesNot) {
    world.Service<RenderWorld>().GlobalLight = {0.2f, 0.2f, 0.5f, 1};
    UiImage* outer = Named(1);
    outer->GetNode().AddComponent<CanvasGroup>()->Alpha = 0.5f;
    UiImage* inner = Named(2, &outer->GetNode());
    inner->GetNode().AddComponent<CanvasGroup>()->Alpha = 0.5f;
    inner->Color.w = 0.8f;
    UiImage* alone = Named(3, &outer->GetNode());
    alone->GetNode().AddComponent<CanvasGroup>()->IgnoreParentGroups = true;
    Build();
    ASSERT_EQ(list.Vertices.size(), 12u);
    EXPECT_EQ(list.Vertices[0].Color, glm::vec4(0.1f, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(list.Vertices[4].Color.w, 0.2f);
    EXPECT_FLOAT_EQ(list.Vertices[8].Color.w, 1.0f);
    outer->GetNode().GetComponent<CanvasGroup>()->Alpha = 0;
    Build();
    EXPECT_EQ(QuadNames(), (std::vector<int>{3}));  // a hidden group costs no triangles
}

TEST_F(UiRendererTest, MasksCutWhatTheyClipAndKeepTheTextureInPlace) {
    UiImage* window = Image("window", {100, 100}, {300, 200});
    window->GetNode().AddComponent<RectMask>();
    window->Color.w = 0;  // an invisible viewport still clips
    // 200 x 100 sliding half out of the window's right side: x 200..400 cut at 300.
    UiImage* strip = Image("strip", {0, -50}, {200, 50}, &window->GetNode());
    strip->Sprite = "";
    Build();
    ASSERT_FALSE(list.Vertices.empty());
    float maxX = 0, maxU = 0;
    for (const Vertex& v : list.Vertices) {
        maxX = std::max(maxX, v.Position.x);
        maxU = std::max(maxU, v.Uv.x);
    }
    EXPECT_FLOAT_EQ(maxX, 300);
    EXPECT_FLOAT_EQ(maxU, 0.5f);
    // A pie turned 30 degrees stays inside and keeps the area it has there.
    strip->Type = UiImage::ImageType::Filled;
    strip->FillAmount = 0.7f;
    strip->GetNode().SetLocalEulerZ(30);
    Build();
    for (const Vertex& v : list.Vertices) {
        EXPECT_GE(v.Position.x, 100 - 1e-3f);
        EXPECT_LE(v.Position.x, 300 + 1e-3f);
        EXPECT_GE(v.Position.y, 880 - 1e-3f);
        EXPECT_LE(v.Position.y, 980 + 1e-3f);
    }
    // Wholly outside: nothing at all.
    strip->GetNode().SetLocalPosition({1000, 0, 0});
    Build();
    EXPECT_TRUE(list.Vertices.empty());
}

TEST_F(UiRendererTest, TextIsRenderedOnceUntilItChanges) {
    if (!FontInstalled(world)) GTEST_SKIP() << "fonts-quicksand is not installed";
    CountingBackend counting;
    auto* text = Rect("label", {100, 100}, {500, 200})->GetNode().AddComponent<UiText>();
    text->Text = "Hello 42";
    for (int i = 0; i < 3; ++i) Build(counting);
    EXPECT_EQ(counting.Created, 1);
    text->Color = {1, 0, 0, 0.5f};  // a tint, not a new texture
    text->GetNode().SetLocalPosition({300, 300, 0});
    Build(counting);
    EXPECT_EQ(counting.Created, 1);
    text->Text = "Hello 43";
    Build(counting);
    EXPECT_EQ(counting.Created, 2);
    Build(counting);  // the old texture goes at the next drawing
    EXPECT_EQ(counting.Destroyed, 1);
    counting.Size = {3840, 2160};  // twice the pixels: a sharper texture
    Build(counting);
    EXPECT_EQ(counting.Created, 3);
    world.Destroy(&text->GetNode());
    world.Step(FrameTime);
    Build(counting);
    EXPECT_EQ(counting.Destroyed, 3);
    // Another backend starts afresh, and never hears of the first one's textures.
    auto* again = Rect("again", {100, 100}, {500, 200})->GetNode().AddComponent<UiText>();
    again->Text = "Hi";
    Build(backend);
    EXPECT_EQ(list.Batches.size(), 1u);
    EXPECT_EQ(counting.Destroyed, 3);
}

TEST_F(UiRendererTest, TextSitsInItsRectByItsAlignmentOnWholePixels) {
    if (!FontInstalled(world)) GTEST_SKIP() << "fonts-quicksand is not installed";
    auto* text = Rect("label", {100.3f, 100}, {700.3f, 300})->GetNode().AddComponent<UiText>();
    text->Text = "42";
    text->FontSize = 40;
    struct Case {
        TextAnchor alignment;
        int column, row;  // 0 left or top, 1 middle, 2 right or bottom
    };
    for (Case c : {Case{TextAnchor::TopLeft, 0, 0}, Case{TextAnchor::Center, 1, 1},
                   Case{TextAnchor::BottomRight, 2, 2}}) {
        text->Alignment = c.alignment;
        Build();
        ASSERT_EQ(list.Vertices.size(), 4u);
        const glm::vec2 lo = list.Vertices[3].Position, hi = list.Vertices[1].Position;  // window
        EXPECT_EQ(lo, glm::round(lo));
        const float x = c.column == 0 ? lo.x : c.column == 1 ? (lo.x + hi.x) / 2 : hi.x;
        const float y = c.row == 0 ? lo.y : c.row == 1 ? (lo.y + hi.y) / 2 : hi.y;
        EXPECT_NEAR(x, 100.3f + 300 * c.column, 1.0f) << int(c.alignment);
        EXPECT_NEAR(y, 1080 - 300 + 100 * c.row, 1.0f) << int(c.alignment);
        EXPECT_GT(hi.y - lo.y, 40 * 0.9f);  // about a line of the font size
    }
}

TEST_F(UiRendererTest, LongTextBreaksIntoLinesAsWideAsItsRect) {
    if (!FontInstalled(world)) GTEST_SKIP() << "fonts-quicksand is not installed";
    auto* text = Rect("label", {100, 100}, {400, 600})->GetNode().AddComponent<UiText>();
    text->Text = "the cat sat on the mat with a hat";
    text->FontSize = 40;
    auto size = [&] {
        Build();
        EXPECT_EQ(list.Vertices.size(), 4u);
        return list.Vertices[1].Position - list.Vertices[3].Position;
    };
    const glm::vec2 wrapped = size();
    EXPECT_LE(wrapped.x, 300);
    EXPECT_GT(wrapped.y, 3 * 40);  // several lines
    text->Wrap = false;
    const glm::vec2 running = size();
    EXPECT_GT(running.x, 300);  // one line, running over
    EXPECT_LT(running.y, 2 * 40);
}

TEST_F(UiRendererTest, AMissingFontIsReportedOnceAndTextsDrawNothing) {
    LogCapture log;
    world.Service<FontLibrary>().SetFontFile("/no/such/font.ttf");
    auto* text = Rect("label", {100, 100}, {500, 200})->GetNode().AddComponent<UiText>();
    text->Text = "Hello";
    Build();
    text->Text = "Hello again";
    Build();
    EXPECT_TRUE(list.Vertices.empty());
    int reports = 0;
    for (const LogEntry& e : log.Entries())
        reports += e.Text.find("/no/such/font.ttf") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// Draws a small screen with SDL's software renderer and writes it as a PNG to look at. The
// pixels checked are the button's colour and white text on it.
TEST_F(UiRendererTest, DemoScreenDrawsOffScreen) {
    if (!FontInstalled(world)) GTEST_SKIP() << "fonts-quicksand is not installed";
    auto target = SdlRenderBackend::Offscreen({960, 540});
    ASSERT_TRUE(target);
    input.SetScreenSize({960, 540});
    UiImage* panel = Image("panel", {460, 200}, {1460, 880});
    panel->Color = {1.0f, 0.93f, 0.8f, 1};
    UiImage* button = Image("button", {-300, -280}, {300, -120}, &panel->GetNode());
    button->Color = {0.95f, 0.45f, 0.35f, 1};
    button->GetNode().AddComponent<UiButton>();
    auto* label =
        Rect("label", {-300, -80}, {300, 80}, &button->GetNode())->GetNode().AddComponent<UiText>();
    label->Text = "Play 123";
    label->FontSize = 90;
    auto* title =
        Rect("title", {-480, 120}, {480, 320}, &panel->GetNode())->GetNode().AddComponent<UiText>();
    title->Text = "Good morning, Tilly!";
    title->FontSize = 80;
    title->Color = {0.35f, 0.25f, 0.45f, 1};
    UiImage* ring = Image("ring", {-80, -80}, {80, 80}, &panel->GetNode());
    ring->Type = UiImage::ImageType::Filled;
    ring->FillAmount = 0.65f;
    ring->Color = {0.3f, 0.7f, 0.5f, 1};

    target->BeginFrame({0.75f, 0.89f, 0.95f, 1});
    renderer.Draw(*target);
    target->EndFrame();
    std::vector<uint8_t> pixels;
    glm::ivec2 size;
    ASSERT_TRUE(target->ReadPixels(pixels, size));
    const std::string path = testing::TempDir() + "ui_demo.png";
    ASSERT_TRUE(SavePng(path, pixels, size));
    std::cout << "UI demo screen: " << path << "\n";

    auto at = [&](int x, int y) {  // window pixels from the top-left
        const uint8_t* p = &pixels[(size_t(y) * size.x + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    // The button spans canvas x 660..1260, y 260..420: window x 330..630, rows 330..410.
    EXPECT_EQ(at(340, 340), glm::ivec3(242, 115, 89));
    int white = 0;
    for (int y = 340; y < 400; ++y)
        for (int x = 400; x < 560; ++x) white += at(x, y) == glm::ivec3(255, 255, 255);
    EXPECT_GT(white, 200);  // the label's strokes
}

}  // namespace
}  // namespace engine
