// Where two frames differ: only what was added, removed or moved is marked, close marks merge,
// and a frame that changed almost everywhere is drawn whole.
#include "engine/render/frame_damage.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr glm::ivec2 kWindow{200, 100};

struct Quad {
    TextureId texture;
    glm::vec2 at, size;
};

DrawList Frame(const std::vector<Quad>& quads) {
    DrawList list;
    for (const Quad& q : quads) {
        const glm::vec2 lo = q.at, hi = q.at + q.size;
        const glm::vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.AddQuad(q.texture, corners, uvs, glm::vec4(1));
    }
    return list;
}

TEST(FrameDamage, OnlyWhatChangedIsMarked) {
    // A backdrop, a tree, a bird and a flame, each its own picture.
    const std::vector<Quad> still = {{1, {0, 0}, {200, 100}},
                                     {2, {20, 20}, {30, 60}},
                                     {3, {100, 10}, {10, 10}},
                                     {4, {160, 70}, {8, 12}}};
    auto with = [&](std::vector<std::pair<size_t, Quad>> changes, std::vector<Quad> extra = {}) {
        std::vector<Quad> quads = still;
        for (auto& [i, q] : changes) quads[i] = q;
        for (const Quad& q : extra) quads.push_back(q);
        return quads;
    };
    struct Case {
        const char* what;
        std::vector<Quad> after;
        bool whole;
        std::vector<PixelRect> rects;
    };
    const Case cases[] = {
        {"nothing moved", still, false, {}},
        {"the bird moved a little: its old and new place",
         with({{2, {3, {102, 10}, {10, 10}}}}),
         false,
         {{{98, 8}, {114, 22}}}},
        {"bird and flame, far apart: two marks",
         with({{2, {3, {102, 10}, {10, 10}}}, {3, {4, {160, 71}, {8, 12}}}}),
         false,
         {{{98, 8}, {114, 22}}, {{158, 68}, {170, 85}}}},
        {"a spark came in on top",
         with({}, {{5, {50, 50}, {4, 4}}}),
         false,
         {{{48, 48}, {56, 56}}}},
        {"the flame went out", {still[0], still[1], still[2]}, false, {{{158, 68}, {170, 84}}}},
        {"the backdrop moved: all of it", with({{0, {1, {1, 0}, {200, 100}}}}), true, {}},
    };
    for (const Case& c : cases) {
        const FrameDamage damage = FindFrameDamage(Frame(still), Frame(c.after), kWindow);
        EXPECT_EQ(damage.Whole, c.whole) << c.what;
        EXPECT_EQ(damage.Rects, c.rects) << c.what;
    }
}

TEST(FrameDamage, ManyMarksMergeIntoAFewAndTheirPixelsAreKept) {
    // Twenty leaves of one picture drift in one batch: each marks its own place; asked for at
    // most four, the marks merge into four that still cover every leaf.
    std::vector<Quad> before, after;
    for (int i = 0; i < 20; ++i) {
        before.push_back({7, {float(i * 10), float(i % 5) * 20}, {4, 4}});
        after.push_back({7, {float(i * 10) + 1, float(i % 5) * 20}, {4, 4}});
    }
    const FrameDamage damage = FindFrameDamage(Frame(before), Frame(after), kWindow, 4, 1.0f);
    ASSERT_FALSE(damage.Whole);
    ASSERT_LE(damage.Rects.size(), 4u);
    for (const Quad& q : after) {
        const PixelRect leaf{glm::ivec2(q.at), glm::ivec2(q.at + q.size)};
        bool covered = false;
        for (const PixelRect& r : damage.Rects) covered |= r.Union(leaf) == r;
        EXPECT_TRUE(covered) << q.at.x;
    }
    EXPECT_TRUE(FindFrameDamage(Frame(before), Frame(after), kWindow, 1, 0.1f).Whole);
}

// Leaves drift in one batch of one picture while one more comes in at the front or the last one
// goes: every leaf's old and new place is marked on its own, not the whole street they span.
TEST(FrameDamage, LeavesThatComeAndGoMarkOnlyTheirPlaces) {
    auto leaves = [](float dx, int first, int last) {
        std::vector<Quad> quads;
        for (int i = first; i <= last; ++i)
            quads.push_back({7, {float(i * 30) + dx, float(i % 3) * 30}, {6, 6}});
        return quads;
    };
    struct Case {
        const char* what;
        std::vector<Quad> before, after;
    };
    const Case cases[] = {
        {"one more at the front", leaves(0, 1, 5), leaves(1, 0, 5)},
        {"the last one gone", leaves(0, 1, 5), leaves(1, 1, 4)},
        {"the first one gone", leaves(0, 1, 5), leaves(1, 2, 5)},
    };
    for (const Case& c : cases) {
        const FrameDamage damage =
            FindFrameDamage(Frame(c.before), Frame(c.after), kWindow, 64, 1.0f);
        ASSERT_FALSE(damage.Whole) << c.what;
        long long area = 0;
        for (const PixelRect& r : damage.Rects) area += r.Area();
        // Six leaves at most, each 6 px and a margin, in two places: far less than they span.
        EXPECT_LE(area, 12 * 11 * 11) << c.what;
        for (const std::vector<Quad>* quads : {&c.before, &c.after})
            for (const Quad& q : *quads) {
                const PixelRect leaf{glm::ivec2(q.at), glm::ivec2(q.at + q.size)};
                bool covered = false;
                for (const PixelRect& r : damage.Rects) covered |= r.Union(leaf) == r;
                EXPECT_TRUE(covered) << c.what << " " << q.at.x;
            }
    }
}

}  // namespace
}  // namespace engine
