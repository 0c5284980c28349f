#pragma once
// Pictures by SVG file, scale and region: shared in memory while anyone holds them, and kept on
// disk as picture files keyed by the SVG's contents, the scale, the region and the file format,
// so a second start reads picture files only.
#include "engine/render/picture.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

// Bumped whenever the rasteriser or the file layout changes, so old files are never read.
inline constexpr int PictureCacheFormatVersion = 2;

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
    // and remembered until ClearMemory.
    PictureResult Load(const std::filesystem::path& file, float pixelsPerUnit,
                       PictureRegion region = {});

    // As Load, but a cache file write is handed back instead of done, for the caller to run
    // later on any thread while this cache lives.
    PictureLoad LoadDeferringWrite(const std::filesystem::path& file, float pixelsPerUnit,
                                   PictureRegion region = {});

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
                             PictureRegion region);
    void Write(const std::filesystem::path& cacheFile, const Picture& picture);

    std::filesystem::path directory_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> loaded_;
    std::atomic<int> rasterised_ = 0, diskLoads_ = 0, memoryHits_ = 0, diskWrites_ = 0,
                     damagedFiles_ = 0;
    std::atomic<bool> warnedWrite_ = false;
    std::atomic<unsigned> tempCounter_ = 0;
};

}  // namespace engine
