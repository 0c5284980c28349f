/*
 * Turns an SVG path, scale and region into a shared picture, trying memory first, then a cache
 * file, then the rasteriser. LoadDeferringWrite owns the memory step: under mutex_ it finds or
 * registers the key in loaded_, then loads with the lock released while other callers of that key
 * wait on a shared future. LoadUncached takes the disk step and chooses between drawing a region
 * alone and drawing a block of tiles under that block's own mutex. A lone drawing hands its file
 * write back, while a block writes its tiles before its mutex is released.
 */
#include "engine/render/picture_cache.h"

#include "engine/core/log.h"
#include "engine/render/picture_file.h"
#include "engine/render/picture_rasterizer.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <span>

namespace engine {
namespace {

// FNV-1a: stable across compilers and runs, which a disk key must be.
std::uint64_t ContentHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : bytes) {
        // The cast matters where char is signed: a byte such as 0xC3 would be sign-extended and
        // flip the upper bits too. The multiply wraps modulo 2^64, as unsigned arithmetic defines.
        hash ^= std::uint8_t(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// The scale in 1/100 pixels per unit, as it appears in keys.
long long ScaleKey(float scale) {
    // Rounds to the nearest hundredth: 1.234 gives 123 and 1.236 gives 124.
    return std::llround(double(scale) * 100.0);
}

std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The region as it appears in keys and file names; empty for the whole picture.
std::string RegionKey(PictureRegion region) {
    if (region.Whole()) return {};
    return fmt::format("-r{}_{}_{}_{}", region.Origin.x, region.Origin.y, region.Size.x,
                       region.Size.y);
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path directory) : directory_(std::move(directory)) {
    // SDL_image sets itself up on first use; do it here, once, before workers share it.
    IMG_Init(IMG_INIT_PNG);
    if (directory_.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error || !std::filesystem::is_directory(directory_)) {
        Log::Warning(
            "picture cache: cannot use the folder {} ({}); pictures will be rasterised "
            "on every start",
            directory_, error ? error.message() : "not a folder");
        // LoadUncached skips the disk when directory_ is empty, so clearing it switches the cache
        // to memory only.
        directory_.clear();
    }
}

float PictureCache::EffectiveScale(float pixelsPerUnit) {
    return float(double(ScaleKey(pixelsPerUnit)) / 100.0);
}

PictureResult PictureCache::Load(const std::filesystem::path& file, float pixelsPerUnit,
                                 PictureRegion region, int tileSide) {
    PictureLoad load = LoadDeferringWrite(file, pixelsPerUnit, region, tileSide);
    if (load.PendingWrite) load.PendingWrite();
    return std::move(load.Result);
}

PictureLoad PictureCache::LoadDeferringWrite(const std::filesystem::path& file, float pixelsPerUnit,
                                             PictureRegion region, int tileSide) {
    // The negated comparison also refuses NaN, for which > is false. The upper bound keeps the key
    // small: 1e6 becomes 100000000.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit) || pixelsPerUnit > 1e6f) {
        PictureResult failure = PictureError(
            fmt::format("picture {}: cannot be shown at {} pixels per unit", file, pixelsPerUnit));
        Log::Error("{}", failure.Error);
        return {std::move(failure), {}};
    }
    const float scale = EffectiveScale(pixelsPerUnit);
    const std::string key =
        fmt::format("{}|{}{}", file.lexically_normal(), ScaleKey(scale), RegionKey(region));

    std::promise<PictureResult> promise;
    {
        std::unique_lock lock(mutex_);
        Entry& entry = loaded_[key];
        std::shared_future<PictureResult> loading = entry.Loading;
        PictureResult known;
        if (!loading.valid()) {
            known.Value = entry.Held.lock();
            known.Error = entry.Error;
        }
        // Three cases end here: another thread is loading, the picture is still held, or an
        // earlier load failed. The lock is released first because loading.get() may block, and the
        // loading thread needs mutex_ to finish. An expired Held without an error falls through
        // and loads again.
        if (loading.valid() || known.Ok() || !known.Error.empty()) {
            lock.unlock();
            ++memoryHits_;
            return {loading.valid() ? loading.get() : std::move(known), {}};
        }
        entry.Loading = promise.get_future().share();
    }

    PictureLoad load;
    // An exception leaving this function would give waiting threads a broken promise and leave
    // Loading set in the map, so it is turned into an ordinary failure.
    try {
        load = LoadUncached(file, scale, region, tileSide);
    } catch (const std::exception& e) {
        load = {PictureError(fmt::format("picture {}: {}", file, e.what())), {}};
    }
    if (!load.Result.Ok()) Log::Error("{}", load.Result.Error);
    {
        std::lock_guard lock(mutex_);
        // Looked up afresh because ClearMemory may have removed the entry during the load.
        // Resetting Loading drops the map's hold on the pixels; `load` still owns the picture, so
        // a request arriving before set_value can lock Held.
        Entry& entry = loaded_[key];
        entry.Loading = {};
        entry.Held = load.Result.Value;
        entry.Error = load.Result.Error;
    }
    promise.set_value(load.Result);
    return load;
}

PictureLoad PictureCache::LoadUncached(const std::filesystem::path& file, float scale,
                                       PictureRegion region, int tileSide) {
    std::string svg, error;
    if (!ReadWholeFile(file, svg, error)) {
        return {PictureError(fmt::format("picture {}: {}", file, error)), {}};
    }
    if (directory_.empty()) {
        ++rasterised_;
        return {SvgRasterizer::Rasterize(svg, file, scale, region), {}};
    }

    const std::filesystem::path cacheFile = CacheFileOf(ContentHash(svg), scale, region);
    if (auto cached = ReadCacheFile(cacheFile, file, scale)) return {{std::move(cached), {}}, {}};
    // With a tileSide of 512, a region of 512x300 pixels at (512, 1024) counts as a tile, since
    // tiles at the right and bottom edges may be short; a region at (100, 0) does not.
    const bool tileOfGrid = tileSide > 0 && !region.Whole() && region.Origin.x % tileSide == 0 &&
                            region.Origin.y % tileSide == 0 && region.Size.x <= tileSide &&
                            region.Size.y <= tileSide;
    if (tileOfGrid) return LoadFromBlock(svg, file, scale, region, tileSide);

    return RasterizeAlone(svg, file, scale, region, cacheFile);
}

PictureLoad PictureCache::RasterizeAlone(std::string_view svg, const std::filesystem::path& file,
                                         float scale, PictureRegion region,
                                         const std::filesystem::path& cacheFile) {
    PictureLoad load{SvgRasterizer::Rasterize(svg, file, scale, region), {}};
    ++rasterised_;
    if (load.Result.Ok()) {
        // The lambda shares ownership of the picture, so the pixels stay alive until the write has
        // run, even if the caller lets go earlier.
        load.PendingWrite = [this, cacheFile, picture = load.Result.Value] {
            Write(cacheFile, *picture);
        };
    }
    return load;
}

std::shared_ptr<const Picture> PictureCache::ReadCacheFile(const std::filesystem::path& cacheFile,
                                                           const std::filesystem::path& file,
                                                           float scale) {
    std::error_code missing;
    if (!std::filesystem::exists(cacheFile, missing)) return nullptr;
    std::string stored, error;
    PictureResult cached =
        ReadWholeFile(cacheFile, stored, error)
            ? DecodePictureFile(AsBytes(stored), cacheFile, scale)
            : PictureError(fmt::format("cached picture {}: {}", cacheFile, error));
    if (cached.Ok()) {
        ++diskLoads_;
        return std::move(cached.Value);
    }
    std::error_code ignored;
    std::filesystem::remove(cacheFile, ignored);
    ++damagedFiles_;
    Log::Warning("{}; removed it and rasterising {} again", cached.Error, file);
    return nullptr;
}

PictureLoad PictureCache::LoadFromBlock(std::string_view svg, const std::filesystem::path& file,
                                        float scale, PictureRegion region, int tileSide) {
    const std::uint64_t hash = ContentHash(svg);
    const int blockSide = tileSide * PictureBlockTiles;
    // Integer division snaps the origin down to the block grid: tiles of 512 make blocks of 1024,
    // so the tile at (1536, 512) belongs to the block at (1024, 0). The block may reach past the
    // picture's edge; RasterizeTiles trims it.
    const PictureRegion block{region.Origin / blockSide * blockSide, glm::ivec2(blockSide)};
    std::shared_ptr<std::mutex> blockMutex;
    {
        std::lock_guard lock(blocksMutex_);
        auto& held = blocks_[fmt::format("{:016x}|{}{}|{}", hash, ScaleKey(scale), RegionKey(block),
                                         tileSide)];
        if (!held) held = std::make_shared<std::mutex>();
        blockMutex = held;
    }
    std::lock_guard drawing(*blockMutex);
    // A neighbour may have drawn this block while we waited for it.
    const std::filesystem::path cacheFile = CacheFileOf(hash, scale, region);
    if (auto cached = ReadCacheFile(cacheFile, file, scale)) return {{std::move(cached), {}}, {}};

    std::shared_ptr<const Picture> wanted;
    std::string error =
        SvgRasterizer::RasterizeTiles(svg, file, scale, block, tileSide, [&](RasterTile tile) {
            // Written at once rather than deferred: a neighbour waiting on the block's mutex looks
            // for its file as soon as it gets the lock.
            Write(CacheFileOf(hash, scale, tile.Region), *tile.Value);
            // Origin and size must both match: a request for 200x200 pixels at (512, 0) differs
            // from a 512x512 tile there and leaves `wanted` null.
            if (tile.Region == region) wanted = std::move(tile.Value);
        });
    ++rasterised_;
    if (!error.empty()) return {PictureError(std::move(error)), {}};
    // A region cut to another grid than the raster's own is drawn alone.
    if (!wanted) return RasterizeAlone(svg, file, scale, region, cacheFile);
    return {{std::move(wanted), {}}, {}};
}

std::filesystem::path PictureCache::CacheFileOf(std::uint64_t svgHash, float scale,
                                                PictureRegion region) const {
    // A whole picture with hash 0x1f at scale 1.5 is named 000000000000001f-150-v2.pic; a region
    // adds its part after the 150.
    return directory_ / fmt::format("{:016x}-{}{}-v{}.pic", svgHash, ScaleKey(scale),
                                    RegionKey(region), PictureCacheFormatVersion);
}

void PictureCache::Write(const std::filesystem::path& cacheFile, const Picture& picture) {
    auto warn = [&](std::string_view what) {
        // Once per cache: a full disk would otherwise log every picture.
        if (!warnedWrite_.exchange(true)) {
            Log::Warning(
                "picture cache: cannot write {} ({}); pictures will be rasterised again "
                "on the next start",
                cacheFile, what);
        }
    };
    const std::vector<std::uint8_t> bytes = EncodePictureFile(picture);

    // Written beside the final name and renamed over it, so no reader sees half a file.
    std::filesystem::path temp = cacheFile;
    // The process id separates programs sharing the folder, the counter separates threads and
    // repeated writes within one cache.
    temp += fmt::format(".{}-{}.tmp", ::getpid(), tempCounter_++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closing flushes what is still buffered, so a full disk may show up only here; the stream
        // is tested afterwards for that reason.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return warn("the file cannot be written");
        }
    }
    std::error_code renameError;
    std::filesystem::rename(temp, cacheFile, renameError);
    if (renameError) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return warn(renameError.message());
    }
    ++diskWrites_;
}

void PictureCache::ClearMemory() {
    // Pictures still held live on with their holders, but the next request loads them anew. A load
    // in progress finishes normally and puts its entry back.
    std::lock_guard lock(mutex_);
    loaded_.clear();
}

PictureCacheStats PictureCache::Stats() const {
    // The values follow the field order of PictureCacheStats.
    return {rasterised_.load(), diskLoads_.load(), memoryHits_.load(), diskWrites_.load(),
            damagedFiles_.load()};
}

}  // namespace engine
