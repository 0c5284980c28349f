/*
 * Checks the path from an SVG to a picture through memory, the cache folder and the rasteriser.
 * The tests tell which of these served a request by reading the cache's counters and counting its
 * files. Destroying one PictureCache and opening another on the same folder stands for a restart:
 * memory is lost and the files remain. The file format is also tested alone, by encoding a picture
 * and decoding whole, cut or altered bytes.
 */
#include "engine/render/picture_cache.h"

#include "engine/core/log.h"
#include "engine/render/picture_file.h"
#include "engine/render/picture_loader.h"
#include "engine/render/picture_rasterizer.h"
#include "picture_test_support.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace engine {
namespace {

using testing::CacheFiles;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Sizes and scales must match exactly, with no tolerance. The pixels are compared inside
// EXPECT_TRUE, so a mismatch does not print their bytes.
void ExpectSamePicture(const Picture& a, const Picture& b) {
    EXPECT_EQ(a.Width, b.Width);
    EXPECT_EQ(a.Height, b.Height);
    EXPECT_EQ(a.WorldSize, b.WorldSize);
    EXPECT_EQ(a.PixelsPerUnit, b.PixelsPerUnit);
    EXPECT_TRUE(a.Pixels == b.Pixels);
}

// The largest difference of any channel between `part` and the pixels of `whole` it was cut
// from at `origin`, colours weighted by their alpha (as they are seen).
int MostDifferentChannel(const Picture& part, const Picture& whole, glm::ivec2 origin) {
    int most = 0;
    for (int y = 0; y < part.Height; ++y)
        for (int x = 0; x < part.Width; ++x) {
            // Scales colour by alpha and keeps alpha itself as the fourth channel. A red of 200 at
            // alpha 51 counts as 200 * 51 / 255 = 40, and colour under zero alpha counts as 0, so
            // differences nobody can see are ignored.
            auto seen = [](glm::u8vec4 p) {
                return glm::ivec4(glm::ivec3(p) * int(p.w) / 255, p.w);
            };
            const glm::ivec4 d =
                seen(part.PixelAt(x, y)) - seen(whole.PixelAt(origin.x + x, origin.y + y));
            most = std::max({most, std::abs(d.x), std::abs(d.y), std::abs(d.z), std::abs(d.w)});
        }
    return most;
}

// Gives each test its own temporary folder with one SVG in it. The cache folder is only named
// here; the tests open their caches on it themselves, so they decide when a restart happens.
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        svg_ = dir_ / "cup.svg";
        WriteFile(svg_, testing::PropSvg(156));
    }

    // Must stay declared before cacheDir_, whose initialiser uses it; members are initialised in
    // declaration order.
    TempDir dir_;
    std::filesystem::path cacheDir_ = dir_ / "cache";
    std::filesystem::path svg_;
};

TEST_F(PictureCacheTest, SecondStartReadsTheCacheFileNotTheSvg) {
    PictureResult cold;
    {
        // The inner scope destroys this cache before the second one opens, so only the file on
        // disk can carry the picture over.
        PictureCache cache(cacheDir_);
        cold = cache.Load(svg_, 66.67f);
        ASSERT_TRUE(cold.Ok()) << cold.Error;
        EXPECT_EQ(cache.Stats().Rasterised, 1);
        EXPECT_EQ(cache.Stats().DiskWrites, 1);
    }
    ASSERT_EQ(CacheFiles(cacheDir_).size(), 1u);
    // Nothing half-written is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cacheDir_), {}), 1);

    PictureCache warm(cacheDir_);
    const PictureResult again = warm.Load(svg_, 66.67f);
    ASSERT_TRUE(again.Ok()) << again.Error;
    EXPECT_EQ(warm.Stats().Rasterised, 0);
    EXPECT_EQ(warm.Stats().DiskLoads, 1);
    // Cold and warm starts see the very same picture, world size included.
    ExpectSamePicture(*cold.Value, *again.Value);
}

TEST_F(PictureCacheTest, APictureIsLoadedOncePerScale) {
    PictureCache cache(cacheDir_);
    const PictureResult first = cache.Load(svg_, 100);
    const PictureResult second = cache.Load(svg_, 100);
    // Compares pointers, not pixels: both results must share one picture object.
    EXPECT_EQ(first.Value, second.Value);
    EXPECT_EQ(cache.Stats().MemoryHits, 1);

    // Scales that differ by float noise share a picture; another window size gets its own.
    EXPECT_EQ(cache.Load(svg_, 100.0001f).Value, first.Value);
    const PictureResult small = cache.Load(svg_, 50);
    ASSERT_TRUE(small.Ok());
    // Half the pixels per unit gives half the width for the same world size.
    EXPECT_EQ(small.Value->Width, first.Value->Width / 2);
    // The two are the pictures at scales 100 and 50; the request at 100.0001 must not have added a
    // third.
    EXPECT_EQ(cache.Stats().Rasterised, 2);
    EXPECT_EQ(CacheFiles(cacheDir_).size(), 2u);
}

TEST_F(PictureCacheTest, MemoryHoldsAPictureOnlyWhileSomeoneDoes) {
    PictureCache cache(cacheDir_);
    // A weak pointer watches the picture without keeping it alive, so it expires once the last
    // real owner is gone.
    std::weak_ptr<const Picture> released;
    {
        const PictureResult held = cache.Load(svg_, 100);
        ASSERT_TRUE(held.Ok());
        released = held.Value;
    }
    EXPECT_TRUE(released.expired()) << "the cache kept the pixels";
    // Asked for again, it comes from its cache file.
    ASSERT_TRUE(cache.Load(svg_, 100).Ok());
    EXPECT_EQ(cache.Stats().DiskLoads, 1);
    // A memory hit here would mean the released picture was still being held.
    EXPECT_EQ(cache.Stats().MemoryHits, 0);
}

TEST_F(PictureCacheTest, EachPartOfAPictureHasItsOwnCacheFile) {
    // Two halves that meet at x = 60. Together with the whole picture, loaded without a region,
    // they make three separate cache entries at the same scale.
    const PictureRegion left{{0, 0}, {60, 90}}, right{{60, 0}, {60, 90}};
    PictureResult cold;
    {
        PictureCache cache(cacheDir_);
        cold = cache.Load(svg_, 100, right);
        ASSERT_TRUE(cold.Ok()) << cold.Error;
        ASSERT_TRUE(cache.Load(svg_, 100, left).Ok());
        ASSERT_TRUE(cache.Load(svg_, 100).Ok());
        EXPECT_EQ(cache.Stats().Rasterised, 3);
    }
    EXPECT_EQ(CacheFiles(cacheDir_).size(), 3u);
    PictureCache warm(cacheDir_);
    // Asks for the right half, so a file found by path and scale alone could give the wrong
    // pixels.
    const PictureResult again = warm.Load(svg_, 100, right);
    ASSERT_TRUE(again.Ok()) << again.Error;
    EXPECT_EQ(warm.Stats().DiskLoads, 1);
    ExpectSamePicture(*cold.Value, *again.Value);
    EXPECT_EQ(again.Value->Width, 60);
}

// A 250 x 110 picture in tiles of 40 pixels: 7 columns (the last 10 wide) and 3 rows (the last
// 30 tall), drawn in blocks of PictureBlockTiles tiles a side.
struct TiledPicture {
    static constexpr int Side = 40;
    std::vector<PictureRegion> Tiles;
    int Blocks = 0;

    // Lists the tiles row by row and trims those at the far edges. The tile at x = 240 is min(40,
    // 250 - 240) = 10 wide and the row at y = 80 is 30 tall, which makes 7 * 3 = 21 tiles.
    TiledPicture() {
        const glm::ivec2 full(250, 110);
        for (int y = 0; y < full.y; y += Side)
            for (int x = 0; x < full.x; x += Side)
                Tiles.push_back({{x, y}, glm::min(glm::ivec2(Side), full - glm::ivec2(x, y))});
        const int block = Side * PictureBlockTiles;
        // Rounds up, so a partly filled block counts as one. If a block were 4 tiles a side, 160
        // pixels, this would give (409 / 160) * (269 / 160) = 2 * 1 = 2 blocks.
        Blocks = ((full.x + block - 1) / block) * ((full.y + block - 1) / block);
    }
};

TEST_F(PictureCacheTest, ATileIsRasterisedWithItsBlockAndItsNeighboursComeFromTheDisk) {
    WriteFile(svg_, testing::PropSvg(156, 250, 110));
    const TiledPicture grid;
    PictureCache cache(cacheDir_);
    // The reference is drawn directly by the rasteriser, so it adds nothing to the cache's
    // counters.
    const PictureResult whole = SvgRasterizer::RasterizeFile(svg_, 100);
    ASSERT_TRUE(whole.Ok()) << whole.Error;
    for (const PictureRegion& tile : grid.Tiles) {
        SCOPED_TRACE(::testing::Message() << tile.Origin.x << "," << tile.Origin.y);
        // Passing the tile side is what lets the cache treat the region as part of a grid and draw
        // its block.
        const PictureResult result = cache.Load(svg_, 100, tile, TiledPicture::Side);
        ASSERT_TRUE(result.Ok()) << result.Error;
        // The tile's part of the whole picture, as near as the tile drawn by itself is.
        const PictureResult alone = SvgRasterizer::RasterizeFile(svg_, 100, tile);
        ASSERT_TRUE(alone.Ok()) << alone.Error;
        EXPECT_EQ(result.Value->Width, alone.Value->Width);
        EXPECT_EQ(result.Value->Height, alone.Value->Height);
        EXPECT_EQ(result.Value->WorldSize, alone.Value->WorldSize);
        // Drawing a part may differ slightly from drawing the whole. A channel may be off by 4, or
        // by as much as the tile drawn alone is off, whichever is larger.
        EXPECT_LE(MostDifferentChannel(*result.Value, *whole.Value, tile.Origin),
                  std::max(4, MostDifferentChannel(*alone.Value, *whole.Value, tile.Origin)));
    }
    // Each block drawn once; every tile of it written to the disk when it was drawn.
    EXPECT_EQ(cache.Stats().Rasterised, grid.Blocks);
    // The first tile asked for in a block causes the drawing and the rest are read back from their
    // files, so the disk loads are the 21 tiles less one for each block.
    EXPECT_EQ(cache.Stats().DiskLoads, int(grid.Tiles.size()) - grid.Blocks);
    EXPECT_EQ(CacheFiles(cacheDir_).size(), grid.Tiles.size());

    // Regions off the grid are drawn alone, into their own files.
    const PictureRegion offGrid[] = {{{5, 5}, {40, 40}}, {{0, 0}, {30, 40}}, {{40, 0}, {80, 40}}};
    // The first region starts off the grid, the second starts on it but is 30 wide instead of 40,
    // and the third spans two tiles. None may be answered with a grid tile, and each adds exactly
    // one file.
    for (const PictureRegion& region : offGrid) {
        const int before = cache.Stats().Rasterised;
        const size_t files = CacheFiles(cacheDir_).size();
        const PictureResult result = cache.Load(svg_, 100, region, TiledPicture::Side);
        ASSERT_TRUE(result.Ok()) << result.Error;
        EXPECT_EQ(result.Value->Width, region.Size.x);
        EXPECT_GT(cache.Stats().Rasterised, before);
        EXPECT_EQ(CacheFiles(cacheDir_).size(), files + 1);
    }
    // A tile outside the picture is an error, not a crash.
    EXPECT_FALSE(cache.Load(svg_, 100, {{400, 0}, {40, 40}}, TiledPicture::Side).Ok());
}

TEST_F(PictureCacheTest, TilesAskedForTogetherDrawEachBlockOnce) {
    WriteFile(svg_, testing::PropSvg(156, 250, 110));
    const TiledPicture grid;
    PictureCache cache(cacheDir_);
    // Declared after the cache, so it is destroyed first, while the cache it loads through still
    // exists.
    PictureLoader loader(cache, 4);
    std::vector<PictureRequest> requests;
    for (const PictureRegion& tile : grid.Tiles)
        requests.push_back({svg_, 100, tile, TiledPicture::Side});
    const auto results = loader.LoadAll(requests);
    for (const auto& result : results) EXPECT_TRUE(result.get().Ok()) << result.get().Error;
    // The counters and the folder are read only after the loader is idle, so work still under way
    // cannot change them.
    loader.WaitIdle();
    EXPECT_EQ(cache.Stats().Rasterised, grid.Blocks);
    EXPECT_EQ(CacheFiles(cacheDir_).size(), grid.Tiles.size());
}

TEST_F(PictureCacheTest, AnEditedSvgIsRasterisedAgain) {
    {
        PictureCache cache(cacheDir_);
        ASSERT_TRUE(cache.Load(svg_, 100).Ok());
    }
    // The path and scale stay the same and only the contents change, so the old cache file must
    // not be matched by those two alone.
    WriteFile(svg_, testing::PropSvg(40));
    PictureCache cache(cacheDir_);
    const PictureResult edited = cache.Load(svg_, 100);
    ASSERT_TRUE(edited.Ok());
    EXPECT_EQ(cache.Stats().Rasterised, 1);
    EXPECT_EQ(cache.Stats().DiskLoads, 0);
    ExpectSamePicture(*edited.Value, *SvgRasterizer::RasterizeFile(svg_, 100).Value);

    // ClearMemory makes a running game see the edit too.
    WriteFile(svg_, testing::PropSvg(90));
    // Drops what this running cache remembers; here the edit is picked up without opening a new
    // one.
    cache.ClearMemory();
    // The temporary results own both pictures until the call returns, so the references passed in
    // stay valid.
    ExpectSamePicture(*cache.Load(svg_, 100).Value, *SvgRasterizer::RasterizeFile(svg_, 100).Value);
}

// One way to spoil a cache file. Apply receives the good file's bytes and the picture they hold,
// and returns the bytes to put in their place; Reason must then appear in the log.
struct Damage {
    std::string Name;
    std::function<std::string(const std::string& png, const Picture& picture)> Apply;
    std::string Reason;  // part of the warning
};

TEST_F(PictureCacheTest, ADamagedCacheFileIsRemovedAndRasterisedAgain) {
    const std::vector<Damage> damages = {
        {"garbage", [](const std::string&, const Picture&) { return std::string("not a picture"); },
         "not a picture cache file"},
        {"empty", [](const std::string&, const Picture&) { return std::string(); },
         "not a picture cache file"},
        {"cut in half",
         [](const std::string& file, const Picture&) { return file.substr(0, file.size() / 2); },
         "damaged"},
        {"flipped pixel byte",
         [](const std::string& file, const Picture&) {
             std::string bad = file;
             // XOR with a nonzero value changes the byte whatever it held, so the damage cannot
             // turn out to be a no-op.
             bad[30] ^= 0x5a;
             return bad;
         },
         "checksum"},
        {"flipped size byte",
         [](const std::string& file, const Picture&) {
             std::string bad = file;
             bad[14] ^= 0x01;
             return bad;
         },
         "checksum"},
        {"another format",
         [](const std::string& file, const Picture&) {
             std::string bad = file;
             // The warning must name format 9, not a checksum mismatch, so a file in another
             // format is reported as such.
             bad[4] = 9;
             return bad;
         },
         "format 9"},
        {"a plain png",
         [](const std::string&, const Picture& picture) {
             // The surface borrows the picture's pixels without copying them, hence the const_cast
             // and the row length of four bytes a pixel. Freeing the surface leaves the pixels
             // alone.
             SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                 const_cast<std::uint8_t*>(picture.Pixels.data()), picture.Width, picture.Height,
                 32, picture.Width * 4, SDL_PIXELFORMAT_RGBA32);
             TempDir scratch;
             IMG_SavePNG(surface, (scratch / "plain.png").c_str());
             SDL_FreeSurface(surface);
             return ReadFile(scratch / "plain.png");
         },
         "not a picture cache file"},
        {"size of another picture",
         [](const std::string&, const Picture& picture) {
             // This file is encoded properly, so its checksum holds. Only comparing its world size
             // with the one expected for the SVG can reveal it.
             Picture other = picture;
             other.WorldSize *= 2.0f;
             const auto bytes = EncodePictureFile(other);
             return std::string(bytes.begin(), bytes.end());
         },
         "were expected"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        // Starting from an empty folder leaves exactly one file after the cold load, which is why
        // at(0) below picks the right one.
        std::filesystem::remove_all(cacheDir_);
        PictureResult cold;
        {
            PictureCache cache(cacheDir_);
            cold = cache.Load(svg_, 100);
            ASSERT_TRUE(cold.Ok()) << cold.Error;
        }
        const std::filesystem::path cacheFile = CacheFiles(cacheDir_).at(0);
        // Written after the first cache is gone, so the next cache meets the damage when it reads
        // the file.
        WriteFile(cacheFile, damage.Apply(ReadFile(cacheFile), *cold.Value));

        // Opened after the cold load, so it holds only what recovery logs.
        LogCapture log;
        {
            PictureCache cache(cacheDir_);
            const PictureResult recovered = cache.Load(svg_, 100);
            ASSERT_TRUE(recovered.Ok()) << recovered.Error;
            ExpectSamePicture(*recovered.Value, *cold.Value);
            EXPECT_EQ(cache.Stats().DamagedFiles, 1);
            EXPECT_EQ(cache.Stats().Rasterised, 1);
        }
        EXPECT_TRUE(log.Contains(cacheFile.string(), LogLevel::Warning));
        EXPECT_TRUE(log.Contains(damage.Reason, LogLevel::Warning));
        EXPECT_TRUE(log.Contains("removed it and rasterising", LogLevel::Warning));

        // The rewritten file is whole again.
        PictureCache cache(cacheDir_);
        // A third cache with empty memory must be served from disk, which proves that recovery
        // replaced the file and did not just return a picture.
        ASSERT_TRUE(cache.Load(svg_, 100).Ok());
        EXPECT_EQ(cache.Stats().DiskLoads, 1);
    }
}

TEST_F(PictureCacheTest, FailuresAreLoggedOnceAndRemembered) {
    PictureCache cache(cacheDir_);
    LogCapture log;
    const auto missing = dir_ / "missing.svg";
    const PictureResult first = cache.Load(missing, 100);
    // The second request returns the remembered error without logging again, so the log below
    // still holds one entry.
    const PictureResult second = cache.Load(missing, 100);
    EXPECT_FALSE(first.Ok());
    EXPECT_EQ(first.Error, second.Error);
    EXPECT_NE(first.Error.find(missing.string()), std::string::npos);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot open the file", LogLevel::Error));

    // The SVG itself is good; the negative scale alone makes this fail, and as a new failure it
    // gets its own log entry.
    EXPECT_FALSE(cache.Load(svg_, -1).Ok());
    EXPECT_TRUE(log.Contains("cannot be shown at -1 pixels per unit", LogLevel::Error));
}

TEST_F(PictureCacheTest, WithoutAUsableFolderPicturesStayInMemory) {
    // An ordinary file stands where the cache folder should be, so the folder cannot be created.
    // The cache then reports an empty directory and works without disk writes.
    WriteFile(dir_ / "a file", "not a folder");
    LogCapture log;
    PictureCache cache(dir_ / "a file");
    EXPECT_TRUE(cache.Directory().empty());
    EXPECT_TRUE(log.Contains("cannot use the folder", LogLevel::Warning));
    EXPECT_TRUE(cache.Load(svg_, 100).Ok());
    EXPECT_EQ(cache.Stats().DiskWrites, 0);
}

TEST_F(PictureCacheTest, AFailedWriteIsReportedOnceAndLoadingGoesOn) {
    PictureCache cache(cacheDir_);
    // The folder was usable when the cache opened and vanishes afterwards, so the failure comes at
    // the write and not at the start.
    std::filesystem::remove_all(cacheDir_);
    WriteFile(dir_ / "plate.svg", testing::PropSvg(10));
    LogCapture log;
    EXPECT_TRUE(cache.Load(svg_, 100).Ok());
    // A different SVG forces a second write attempt, yet the log must still hold a single entry.
    EXPECT_TRUE(cache.Load(dir_ / "plate.svg", 100).Ok());
    EXPECT_EQ(cache.Stats().DiskWrites, 0);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].Text.find("cannot write"), std::string::npos) << entries[0].Text;
}

TEST(PictureFile, KeepsPixelsAndWorldSizeExactly) {
    // The mask is a disc around (18, 10) with a squared radius of 90, so the picture has both
    // filled and empty pixels.
    Picture picture = testing::MaskPicture(37, 21, 66.67f, [](double x, double y) {
        return (x - 18) * (x - 18) + (y - 10) * (y - 10) < 90;
    });
    // At 66.67 pixels per unit these are about 37.01 and 20.99 pixels, so a size recomputed from
    // 37 x 21 would not match.
    picture.WorldSize = {0.5551f, 0.3149f};  // not a whole number of pixels
    // Writes a changing value into one channel of each pixel, wrapping at 256, so that misplaced
    // pixels show up in the comparison.
    for (std::size_t i = 0; i < picture.Pixels.size(); i += 4) picture.Pixels[i] = std::uint8_t(i);
    const std::vector<std::uint8_t> bytes = EncodePictureFile(picture);
    const PictureResult decoded = DecodePictureFile(bytes, "round.pic", 66.67f);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error;
    ExpectSamePicture(*decoded.Value, picture);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(PictureFile, AnyCutOrFlippedByteIsAnErrorNotACrash) {
    Picture picture = testing::MaskPicture(23, 17, 50.0f, [](double x, double y) { return x > y; });
    const std::vector<std::uint8_t> bytes = EncodePictureFile(picture);
    // Runs from an empty input up to one byte short of the full file; the full length is left to
    // the last check.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(DecodePictureFile(std::span(bytes).first(length), "cut.pic", 50.0f).Ok())
            << length;
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::vector<std::uint8_t> bad = bytes;
        // Alters a single byte of a fresh copy. The mask is nonzero, so the byte really changes,
        // and a flip at any position must be noticed.
        bad[at] ^= 0x24;
        EXPECT_FALSE(DecodePictureFile(bad, "flipped.pic", 50.0f).Ok()) << at;
    }
    // The untouched bytes decode with the same scale, so the failures above come from the damage
    // and not from the arguments.
    EXPECT_TRUE(DecodePictureFile(bytes, "whole.pic", 50.0f).Ok());
}

}  // namespace
}  // namespace engine
