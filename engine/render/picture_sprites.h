#pragma once
// Sprites made from the content's SVG pictures: rasterised for the window's pixel size on worker
// threads (kept in a disk cache), then uploaded as textures on the main thread. The room's sprite
// renderers stream: only the pictures (and tiles of large pictures) near the view are in memory.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/picture_cache.h"
#include "engine/render/picture_loader.h"
#include "engine/render/picture_residency.h"

namespace engine {

class Camera;
class RenderBackend;

// Pictures more than this many pixels on a side are streamed as tiles of at most this side.
inline constexpr int PictureTileSide = 512;

// What the picture pipeline holds in memory now.
struct PictureMemory {
    int Resident = 0;          // textures: whole pictures and tiles
    size_t ResidentBytes = 0;  // their pixels
    int Pending = 0;           // pictures and tiles being loaded
};

// The tiles of a picture of `pixelSize` pixels: none when it fits in one tile, else a grid of
// tiles of at most `tileSide` pixels a side, row by row from the top-left.
std::vector<SpriteTile> TilesOf(glm::ivec2 pixelSize, int tileSide = PictureTileSide);

class PictureSprites : public WorldService, private PictureResidency::Source {
public:
    explicit PictureSprites(World& world) : world_(world) {}

    // Makes the world's SpriteLibrary load sprite paths (relative to `contentDir`) as pictures
    // at `pixelsPerUnit`, uploaded to `backend`, with cache files under `cacheDir`. With
    // `streaming` off every picture is loaded whole and kept.
    void Install(RenderBackend& backend, std::filesystem::path contentDir,
                 std::filesystem::path cacheDir, float pixelsPerUnit, bool streaming = true);
    // Gets sprite paths ready: streamed ones are only measured (their pixels follow the view);
    // the others are loaded in parallel, blocking until all are uploaded.
    void Preload(const std::vector<std::string>& paths);
    // Before a frame is drawn by `camera` into `viewport` pixels: pictures are made again at a
    // new window height, the pieces near the view are loaded ahead, far ones let go, and the
    // pieces in view are waited for, so the frame is complete.
    void FollowView(const Camera& camera, glm::ivec2 viewport);
    // The picture of a sprite path at `pixelsPerUnit` (for outlines, which want a scale that does
    // not change with the window); an error result before Install.
    PictureResult PictureAt(const std::string& path, float pixelsPerUnit);
    // Every sprite path used by a sprite renderer below the world's roots.
    std::vector<std::string> SpritePathsInUse() const;
    // Textures and bytes held now, streamed and whole pictures together.
    PictureMemory Memory() const;

private:
    // The picture of `path` at `rasterScale` times the room's scale, kept whole.
    std::unique_ptr<SpriteAsset> LoadWhole(const std::string& path, float rasterScale);
    std::unique_ptr<SpriteAsset> Describe(const std::string& path);
    void Rescale(float pixelsPerUnit);

    std::shared_future<PictureResult> Start(const PicturePiece& piece) override;
    TextureId Upload(const Picture& picture) override;
    void Destroy(TextureId texture) override;

    World& world_;
    RenderBackend* backend_ = nullptr;
    std::filesystem::path contentDir_;
    float pixelsPerUnit_ = 100;
    std::unique_ptr<PictureCache> cache_;
    std::unique_ptr<PictureLoader> loader_;
    std::unique_ptr<PictureResidency> residency_;  // null when nothing streams
    std::unordered_map<const SpriteAsset*, std::string> streamedPaths_;
    int wholeCount_ = 0;  // pictures loaded whole and kept
    size_t wholeBytes_ = 0;
};

}  // namespace engine
