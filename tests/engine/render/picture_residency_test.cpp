// Which pieces of pictures stay in memory as the view moves: loaded ahead within the load margin,
// waited for inside the view, kept up to the release margin and let go beyond it.
#include <gtest/gtest.h>

#include <future>
#include <map>

#include "engine/render/picture_residency.h"

namespace engine {
namespace {

// Hands out pictures of 10x10 pixels. A load stays under way until the residency waits for it,
// unless the source finishes loads at once.
class FakeSource : public PictureResidency::Source {
public:
    bool FinishAtOnce = false;
    bool Fail = false;
    int Started = 0;
    std::map<TextureId, bool> Textures;  // alive or destroyed

    std::shared_future<PictureResult> Start(const PicturePiece&) override {
        ++Started;
        auto load = [fail = Fail] {
            if (fail) return PictureError("broken.svg: not a valid SVG");
            auto picture = std::make_shared<Picture>();
            picture->Width = picture->Height = 10;
            picture->Pixels.assign(400, 255);
            return PictureResult{std::move(picture), {}};
        };
        if (!FinishAtOnce) return std::async(std::launch::deferred, load).share();
        std::promise<PictureResult> done;
        done.set_value(load());
        return done.get_future().share();
    }
    TextureId Upload(const Picture&) override {
        const TextureId texture = TextureId(Textures.size() + 1);
        Textures[texture] = true;
        return texture;
    }
    void Destroy(TextureId texture) override { Textures[texture] = false; }
    int Alive() const {
        int alive = 0;
        for (const auto& [texture, on] : Textures) alive += on;
        return alive;
    }
};

// The view is 10 x 5 units from (0, 0); the load margin reaches 7.5 units to either side and the
// release margin 12.5.
struct ResidencyTest : testing::Test {
    FakeSource source;
    PictureResidency residency{source};
    SpriteAsset asset;

    // One look with the view's left edge at `viewX` and the piece one unit wide at `pieceX`.
    void Look(float viewX, float pieceX, bool complete, SpriteAsset& seen) {
        residency.Begin({viewX, 0}, {viewX + 10, 5});
        residency.See({&seen, -1}, {pieceX, 1}, {pieceX + 1, 2});
        residency.End(complete);
    }
    void Look(float viewX, float pieceX, bool complete = true) {
        Look(viewX, pieceX, complete, asset);
    }
};

TEST_F(ResidencyTest, PiecesAreLoadedWithinTheLoadMarginAndWaitedForOnlyInsideTheView) {
    struct Case {
        const char* Where;
        float PieceX;
        bool Started;
        bool ResidentWhenDrawn;  // after a look that completes the view
    };
    const Case cases[] = {
        {"inside the view", 4, true, true},
        {"across the view's right edge", 9.5f, true, true},
        {"ahead, within the load margin", 15, true, false},
        {"behind, within the load margin", -8, true, false},
        {"between the margins", 20, false, false},
        {"far away", 40, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Where);
        FakeSource fresh;
        PictureResidency residency(fresh);
        SpriteAsset picture;
        residency.Begin({0, 0}, {10, 5});
        residency.See({&picture, -1}, {c.PieceX, 1}, {c.PieceX + 1, 2});
        residency.End(true);
        EXPECT_EQ(fresh.Started, c.Started ? 1 : 0);
        EXPECT_EQ(picture.Texture != 0, c.ResidentWhenDrawn);
        EXPECT_EQ(residency.Resident(), c.ResidentWhenDrawn ? 1 : 0);
        EXPECT_EQ(residency.Pending(), c.Started && !c.ResidentWhenDrawn ? 1 : 0);
    }
}

TEST_F(ResidencyTest, ALoadFinishedAheadOfTheViewIsTakenInWithoutWaiting) {
    source.FinishAtOnce = true;
    Look(0, 15, false);
    Look(1, 15, false);
    EXPECT_NE(asset.Texture, 0u);
    EXPECT_EQ(residency.ResidentBytes(), 400u);
    EXPECT_EQ(residency.Pending(), 0);
    EXPECT_EQ(source.Started, 1) << "started once, however many looks";
}

TEST_F(ResidencyTest, APieceStaysUpToTheReleaseMarginAndIsLetGoBeyondIt) {
    Look(0, 4);
    const TextureId texture = asset.Texture;
    ASSERT_NE(texture, 0u);
    // The view moves right: the piece falls behind, between the margins, and stays.
    Look(15, 4);
    EXPECT_EQ(asset.Texture, texture);
    EXPECT_EQ(residency.Resident(), 1);
    // Further on it is beyond the release margin: its texture goes.
    Look(30, 4);
    EXPECT_EQ(asset.Texture, 0u);
    EXPECT_FALSE(source.Textures[texture]);
    EXPECT_EQ(residency.Resident(), 0);
    EXPECT_EQ(residency.ResidentBytes(), 0u);
    // Back again, it is loaded again.
    Look(0, 4);
    EXPECT_NE(asset.Texture, 0u);
    EXPECT_EQ(source.Started, 2);
}

TEST_F(ResidencyTest, APieceNoRendererDrawsAnyMoreIsLetGo) {
    Look(0, 4);
    ASSERT_NE(asset.Texture, 0u);
    residency.Begin({0, 0}, {10, 5});
    residency.End(true);
    EXPECT_EQ(asset.Texture, 0u);
    EXPECT_EQ(source.Alive(), 0);
}

TEST_F(ResidencyTest, APieceDrawnTwiceCountsWhereItIsClosest) {
    // One picture drawn by two renderers: one far away, one in view.
    residency.Begin({0, 0}, {10, 5});
    residency.See({&asset, -1}, {40, 1}, {41, 2});
    residency.See({&asset, -1}, {4, 1}, {5, 2});
    residency.See({&asset, -1}, {60, 1}, {61, 2});
    residency.End(true);
    EXPECT_NE(asset.Texture, 0u);
    EXPECT_EQ(source.Started, 1);
}

TEST_F(ResidencyTest, ALoadAbandonedFarAwayIsForgottenAndNotCounted) {
    Look(0, 15, false);
    EXPECT_EQ(residency.Pending(), 1);
    Look(40, 15, false);
    EXPECT_EQ(residency.Pending(), 0);
    EXPECT_EQ(source.Alive(), 0);
}

TEST_F(ResidencyTest, TilesComeAndGoOnTheirOwn) {
    // A picture 30 units wide in three tiles; the view sees only the first.
    asset.Tiles.resize(3);
    auto look = [&](float viewX) {
        residency.Begin({viewX, 0}, {viewX + 10, 5});
        for (int i = 0; i < 3; ++i) residency.See({&asset, i}, {i * 10.0f, 0}, {i * 10.0f + 10, 5});
        residency.End(true);
    };
    look(-5);  // the view spans -5 to 5: tile 0 in view, tile 1 within the load margin
    EXPECT_NE(asset.Tiles[0].Texture, 0u);
    EXPECT_EQ(asset.Tiles[1].Texture, 0u);
    EXPECT_EQ(asset.Tiles[2].Texture, 0u);
    EXPECT_EQ(residency.Pending(), 1);
    EXPECT_EQ(source.Started, 2) << "tile 2 lies beyond the load margin";
    EXPECT_EQ(asset.Texture, 0u) << "a tiled picture has no texture of its own";
    look(25);  // 25 to 35: tile 2 in view, tile 1 ahead of it, tile 0 beyond the release margin
    EXPECT_EQ(asset.Tiles[0].Texture, 0u);
    EXPECT_EQ(asset.Tiles[1].Texture, 0u);
    EXPECT_NE(asset.Tiles[2].Texture, 0u);
    EXPECT_EQ(residency.Resident(), 1);
    EXPECT_EQ(residency.ResidentBytes(), 400u);
    EXPECT_EQ(residency.Pending(), 1);
    EXPECT_EQ(source.Alive(), 1);
}

TEST_F(ResidencyTest, APieceThatCannotBeLoadedIsNotRetriedWhileItStaysNear) {
    source.Fail = true;
    Look(0, 4);
    Look(1, 4);
    EXPECT_EQ(asset.Texture, 0u);
    EXPECT_EQ(source.Started, 1);
    EXPECT_EQ(residency.Resident(), 0);
    EXPECT_EQ(residency.Pending(), 0);
}

TEST_F(ResidencyTest, ReleasingAllLetsEveryPieceGo) {
    SpriteAsset other;
    residency.Begin({0, 0}, {10, 5});
    residency.See({&asset, -1}, {1, 1}, {2, 2});
    residency.See({&other, -1}, {15, 1}, {16, 2});
    residency.End(true);
    residency.ReleaseAll();
    EXPECT_EQ(asset.Texture, 0u);
    EXPECT_EQ(source.Alive(), 0);
    EXPECT_EQ(residency.Resident(), 0);
    EXPECT_EQ(residency.Pending(), 0);
}

}  // namespace
}  // namespace engine
