#pragma once
// Pictures by SVG file, scale and region: shared in memory while anyone holds them, and kept on
// disk as picture files keyed by the SVG's contents, the scale, the region and the file format,
// so a second start reads picture files only.
#include "engine/render/picture.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Bumped whenever the rasteriser or the file layout changes, so old files are never read.
inline constexpr int PictureCacheFormatVersion = 2;

// A tile of a large picture missing from the disk is rasterised with its neighbours: the block of
// up to this many tiles a side around it is drawn once and every tile of it written to the disk,
// so walking a wide picture parses and draws it a few times rather than once per tile.
inline constexpr int PictureBlockTiles = 2;

struct PictureCacheStats {
    int Rasterised = 0;    // SVGs rasterised
    int DiskLoads = 0;     // pictures read from cache files
    int MemoryHits = 0;    // requests served from memory (a picture still held, or loading)
    int DiskWrites = 0;    // cache files written
    int DamagedFiles = 0;  // cache files found damaged and removed
};

// One load's picture, and the cache file write it still owes when it was rasterised.
struct PictureLoad {
    PictureResult Result;
    std::function<void()> PendingWrite;  // empty when nothing is to be written
};

class PictureCache {
public:
    // Keeps cache files in `directory`, created when missing. An empty path, or a folder that
    // cannot be made, keeps pictures in memory only (with a warning for the latter).
    explicit PictureCache(std::filesystem::path directory);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of the SVG `file` at `pixelsPerUnit` (only `region` of it, when given): from
    // memory while someone still holds it, else from its cache file, else rasterised and written
    // to the cache. A damaged cache file is removed and the SVG rasterised again. Thread-safe: a
    // picture asked for by several threads at once is loaded once. The cache itself holds no
    // pixels, so a picture leaves memory when its last holder lets go. Failures are logged once
    // and remembered until ClearMemory. When `region` is a tile of a grid of `tileSide` pixels
    // from the top-left, a missing tile is rasterised in a block with its neighbours, which are
    // all written to the disk (see PictureBlockTiles).
    PictureResult Load(const std::filesystem::path& file, float pixelsPerUnit,
                       PictureRegion region = {}, int tileSide = 0);

    // As Load, but a cache file write is handed back instead of done, for the caller to run
    // later on any thread while this cache lives.
    PictureLoad LoadDeferringWrite(const std::filesystem::path& file, float pixelsPerUnit,
                                   PictureRegion region = {}, int tileSide = 0);

    // Forgets every picture shared from memory and every remembered failure (not the cache
    // files), so edited SVGs are read again.
    void ClearMemory();

    // What the cache has done so far, for tests and benchmarks.
    PictureCacheStats Stats() const;

    // Where cache files go; empty when pictures are kept in memory only.
    const std::filesystem::path& Directory() const { return directory_; }

    // The scale a load at `pixelsPerUnit` really uses: rounded to 1/100 pixel, so that scales
    // differing by float noise share one cache file.
    static float EffectiveScale(float pixelsPerUnit);

private:
    // A picture as memory knows it: loading now, held somewhere, or failed.
    struct Entry {
        std::shared_future<PictureResult> Loading;  // valid until the load has finished
        std::weak_ptr<const Picture> Held;
        std::string Error;  // a failure, remembered so it is reported once
    };

    PictureLoad LoadUncached(const std::filesystem::path& file, float pixelsPerUnit,
                             PictureRegion region, int tileSide);
    // The picture in `cacheFile`, or null when there is none (a damaged one is removed).
    std::shared_ptr<const Picture> ReadCacheFile(const std::filesystem::path& cacheFile,
                                                 const std::filesystem::path& file, float scale);
    // The tile `region` rasterised in the block around it, every tile of which is written to the
    // disk; `block` is held meanwhile, so neighbours asked for at once wait and read their files.
    PictureLoad LoadFromBlock(std::string_view svg, const std::filesystem::path& file, float scale,
                              PictureRegion region, int tileSide);
    // `region` rasterised by itself, its cache file write handed back.
    PictureLoad RasterizeAlone(std::string_view svg, const std::filesystem::path& file, float scale,
                               PictureRegion region, const std::filesystem::path& cacheFile);
    std::filesystem::path CacheFileOf(std::uint64_t svgHash, float scale,
                                      PictureRegion region) const;
    void Write(const std::filesystem::path& cacheFile, const Picture& picture);

    std::filesystem::path directory_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> loaded_;
    std::mutex blocksMutex_;
    std::unordered_map<std::string, std::shared_ptr<std::mutex>> blocks_;  // one per block drawn
    std::atomic<int> rasterised_ = 0, diskLoads_ = 0, memoryHits_ = 0, diskWrites_ = 0,
                     damagedFiles_ = 0;
    std::atomic<bool> warnedWrite_ = false;
    std::atomic<unsigned> tempCounter_ = 0;
};

}  // namespace engine
