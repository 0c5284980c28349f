// Putting frames on screen: a frame that shows nothing new is left out, and the part of the room
// that held still is composed once and copied, with the same pixels as drawing it all again.
#include "engine/render/frame_composer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/recording_backend.h"
#include "engine/render/sdl_render_backend.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{64, 48};
constexpr glm::vec4 kSky{0.6f, 0.8f, 0.9f, 1};

// Two off-screen backends with the same textures: one puts frames up through the composer, the
// other draws every frame whole, as the reference.
struct Composing : testing::Test {
    std::unique_ptr<SdlRenderBackend> composed = SdlRenderBackend::Offscreen(kSize);
    std::unique_ptr<SdlRenderBackend> whole = SdlRenderBackend::Offscreen(kSize);
    FrameComposer composer;
    TextureId stripes = 0, glow = 0;
    // Where each of the room's five things stands (pixels, top-left corner); each is one batch.
    glm::vec2 at[5] = {{-4, -4}, {10, 20}, {20, 8}, {30, 26}, {44, 12}};
    glm::vec2 sizes[5] = {{72, 56}, {20, 12}, {18, 18}, {12, 14}, {10, 10}};
    glm::vec2 button{2, 2};

    void SetUp() override {
        ASSERT_TRUE(composed && whole);
        // A striped opaque picture and a half-transparent one, so blending shows in the pixels.
        std::vector<uint8_t> a(8 * 8 * 4), b(8 * 8 * 4);
        for (int i = 0; i < 64; ++i) {
            const uint8_t s = (i / 8) % 2 ? 200 : 40;
            a[size_t(i) * 4 + 0] = s, a[size_t(i) * 4 + 1] = 120, a[size_t(i) * 4 + 2] = 255 - s;
            a[size_t(i) * 4 + 3] = 255;
            b[size_t(i) * 4 + 0] = 250, b[size_t(i) * 4 + 1] = uint8_t(i * 4);
            b[size_t(i) * 4 + 2] = 10, b[size_t(i) * 4 + 3] = uint8_t(60 + i * 2);
        }
        for (SdlRenderBackend* backend : {composed.get(), whole.get()}) {
            stripes = backend->CreateTexture(8, 8, a.data());
            glow = backend->CreateTexture(8, 8, b.data());
        }
    }
    static void Quad(DrawList& list, TextureId texture, glm::vec2 lo, glm::vec2 size,
                     glm::vec4 colour) {
        const glm::vec2 hi = lo + size;
        const glm::vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.AddQuad(texture, corners, uvs, colour);
    }
    // The backdrop, a plain patch, a glow, a striped prop and a plain prop; then the UI button.
    void Build(DrawList& room, DrawList& ui) const {
        room.Clear();
        ui.Clear();
        const TextureId textures[5] = {stripes, 0, glow, stripes, 0};
        const glm::vec4 colours[5] = {
            {1, 1, 1, 1}, {0.9f, 0.3f, 0.2f, 0.7f}, {1, 1, 1, 1}, {1, 0.9f, 0.8f, 1}, {0, 0, 1, 1}};
        for (int i = 0; i < 5; ++i) Quad(room, textures[i], at[i], sizes[i], colours[i]);
        Quad(ui, glow, button, {12, 12}, {1, 1, 1, 1});
    }
    static std::vector<uint8_t> Pixels(SdlRenderBackend& backend) {
        std::vector<uint8_t> rgba;
        glm::ivec2 size;
        EXPECT_TRUE(backend.ReadPixels(rgba, size));
        return rgba;
    }
    // Draws the frame last taken through the composer, and `room` and `ui` whole; compares.
    void DrawBothWays(const DrawList& room, const DrawList& ui) {
        composer.Draw(*composed);
        composed->EndFrame();
        whole->BeginFrame(kSky);
        whole->Submit(room);
        whole->Submit(ui);
        whole->EndFrame();
        EXPECT_EQ(Pixels(*composed), Pixels(*whole)) << "composed " << composer.ComposedBatches();
    }
    // Takes the frame as it stands now; when it changed, draws it both ways and compares.
    bool Frame() {
        DrawList room, ui;
        Build(room, ui);
        if (!composer.Take(kSky, room, ui)) return false;
        DrawBothWays(room, ui);
        return true;
    }
};

TEST_F(Composing, OnlyWhatMovedIsDrawnAgainAndThePixelsStayTheSame) {
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(Frame()) << "nothing moved: the frame is left out";
    struct Step {
        int moves;    // the thing that moves (-1: only the UI button)
        size_t held;  // leading batches composed once it is drawn
    };
    // The UI button moves over the still room (as the title plays), then the plain prop, then
    // the glow (less holds still), then the plain prop again: the composed part keeps what held
    // still until more holds still for a while; a moving UI never breaks it.
    const Step steps[] = {{-1, 5}, {-1, 5}, {4, 4}, {4, 4}, {2, 2},
                          {4, 2},  {-1, 2}, {0, 0}, {3, 3}};
    for (const Step& s : steps) {
        if (s.moves >= 0)
            at[s.moves] += glm::vec2(1, 1);
        else
            button.x += 1;
        EXPECT_TRUE(Frame()) << "thing " << s.moves;
        EXPECT_EQ(composer.ComposedBatches(), s.held) << "thing " << s.moves;
    }
    EXPECT_FALSE(Frame());
}

TEST_F(Composing, MoreThatHoldsStillIsTakenInAfterAWhile) {
    ASSERT_TRUE(Frame());
    at[1].x += 1;
    ASSERT_TRUE(Frame());
    EXPECT_EQ(composer.ComposedBatches(), 1u);
    for (int i = 0; i < FrameComposer::RegrowFrames; ++i) {
        EXPECT_EQ(composer.ComposedBatches(), 1u) << i;
        at[4].y += 1;
        ASSERT_TRUE(Frame());
    }
    EXPECT_EQ(composer.ComposedBatches(), 4u);
}

// Headless runs take every frame but draw only the few they keep: a change taken and not drawn
// must not leave a composed part older than the frame drawn later.
TEST_F(Composing, FramesTakenWithoutBeingDrawnLeaveNothingStaleBehind) {
    ASSERT_TRUE(Frame());
    at[4].x += 1;
    ASSERT_TRUE(Frame());
    ASSERT_EQ(composer.ComposedBatches(), 4u);
    at[1].x += 1;  // taken only
    DrawList room, ui;
    Build(room, ui);
    ASSERT_TRUE(composer.Take(kSky, room, ui));
    ASSERT_FALSE(composer.Take(kSky, room, ui));
    DrawBothWays(room, ui);
}

// A new window size, lost textures, a new clear colour or a backend without targets: the frame
// is still right, composed again or drawn whole.
TEST_F(Composing, AResizedOrLostTargetIsComposedAgain) {
    ASSERT_TRUE(Frame());
    at[3].x += 1;
    ASSERT_TRUE(Frame());
    ASSERT_EQ(composer.ComposedBatches(), 3u);
    composer.Invalidate();
    at[3].x += 1;
    ASSERT_TRUE(Frame());
    EXPECT_EQ(composer.ComposedBatches(), 3u);

    DrawList room, ui;
    Build(room, ui);
    EXPECT_TRUE(composer.Take({0, 0, 0, 1}, room, ui)) << "another colour behind the room";

    RecordingBackend recorder(kSize);
    FrameComposer plain;
    at[4].x += 1;
    Build(room, ui);
    plain.Take(kSky, room, ui);
    plain.Draw(recorder);
    at[4].x += 1;
    Build(room, ui);
    EXPECT_TRUE(plain.Take(kSky, room, ui));
    plain.Draw(recorder);
    EXPECT_EQ(plain.ComposedBatches(), 0u);
    EXPECT_EQ(recorder.Last.Batches.size(), room.Batches.size() + ui.Batches.size());
}

// Small things moving on their own over a still room: only the rectangles they touch are drawn
// again, into a kept copy of the frame or straight into a window that keeps its pixels, and the
// window shows the very pixels of drawing it all. Pictures are drawn at their own size here,
// where the software rasteriser clips exactly.
TEST_F(Composing, SmallChangesRedrawOnlyTheirRectangles) {
    for (const PartialRedraw how : {PartialRedraw::IntoKeptFrame, PartialRedraw::IntoWindow}) {
        SCOPED_TRACE(int(how));
        composer = FrameComposer();
        composer.SetPartialRedraw(how);
        for (glm::vec2& s : sizes) s = glm::vec2(8);
        sizes[0] = glm::vec2(64, 48);
        at[0] = glm::vec2(0);
        ASSERT_TRUE(Frame());
        const long long window = (long long)kSize.x * kSize.y;
        EXPECT_EQ(composer.RedrawnPixels(), window);
        // The plain prop, then the glow and the button together, then the striped prop; into a
        // kept copy, the first small change makes the copy, drawn whole.
        for (int step = 0; step < 7; ++step) {
            if (step % 3 == 0) at[4] += glm::vec2(1, 0);
            if (step % 3 == 1) at[2] += glm::vec2(0, 1), button.x += 1;
            if (step % 3 == 2) at[3] += glm::vec2(-1, 1);
            ASSERT_TRUE(Frame()) << step;
            if (step == 0 && how == PartialRedraw::IntoKeptFrame) continue;
            EXPECT_GT(composer.RedrawnPixels(), 0) << step;
            EXPECT_LT(composer.RedrawnPixels(), window / 4) << step;
        }
        // The backdrop moves: everything is drawn again.
        at[0].x -= 1;
        ASSERT_TRUE(Frame());
        EXPECT_EQ(composer.RedrawnPixels(), window);
    }
}

// Something else drawn into the window (the photo of the room without its buttons) leaves it
// showing another frame: once told, the composer draws the next one whole.
TEST_F(Composing, AWindowDrawnIntoByOthersIsDrawnWholeAgain) {
    composer.SetPartialRedraw(PartialRedraw::IntoWindow);
    for (glm::vec2& s : sizes) s = glm::vec2(8);
    sizes[0] = glm::vec2(64, 48);
    at[0] = glm::vec2(0);
    ASSERT_TRUE(Frame());
    composed->BeginFrame({1, 0, 0, 1});
    composed->EndFrame();
    composer.Invalidate();
    at[4] += glm::vec2(1, 0);
    ASSERT_TRUE(Frame());
    EXPECT_EQ(composer.RedrawnPixels(), (long long)kSize.x * kSize.y);
}

TEST(DrawListCompare, SharedLeadingBatchesStopAtTheFirstDifferenceAndBatchesCopyWhole) {
    auto list = [](std::vector<std::pair<TextureId, float>> quads) {
        DrawList l;
        for (auto [texture, x] : quads) {
            const glm::vec2 c[4] = {{x, 1}, {x + 1, 1}, {x + 1, 0}, {x, 0}};
            const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            l.AddQuad(texture, c, uv, glm::vec4(1));
        }
        return l;
    };
    const DrawList base = list({{1, 0}, {2, 0}, {1, 5}});
    struct Case {
        DrawList other;
        size_t shared;
    };
    const Case cases[] = {
        {list({{1, 0}, {2, 0}, {1, 5}}), 3},
        {list({{1, 0}, {2, 0}, {1, 6}}), 2},  // the last one moved
        {list({{1, 0}, {3, 0}, {1, 5}}), 1},  // another picture
        {list({{1, 0.5f}, {2, 0}, {1, 5}}), 0},
        {list({{1, 0}, {2, 0}}), 2},          // one fewer
        {list({{1, 0}, {2, 0}, {2, 1}}), 1},  // merged into the batch before
    };
    for (const Case& c : cases) EXPECT_EQ(SharedLeadingBatches(base, c.other), c.shared);
    DrawList copy;
    copy.AppendBatches(base, 1, 3);
    EXPECT_EQ(copy.Batches.size(), 2u);
    EXPECT_EQ(copy.Vertices.size(), 8u);
    EXPECT_EQ(copy.Vertices[4].Position, base.Vertices[8].Position);
}

}  // namespace
}  // namespace engine
