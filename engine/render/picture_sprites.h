#pragma once
// Sprites made from the content's SVG pictures: rasterised for the window's pixel size on worker
// threads (kept in a disk cache), then uploaded as textures on the main thread.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/picture_cache.h"
#include "engine/render/picture_loader.h"

namespace engine {

class RenderBackend;

class PictureSprites : public WorldService {
public:
    explicit PictureSprites(World& world) : world_(world) {}

    // Makes the world's SpriteLibrary load sprite paths (relative to `contentDir`) as pictures
    // at `pixelsPerUnit`, uploaded to `backend`, with cache files under `cacheDir`.
    void Install(RenderBackend& backend, std::filesystem::path contentDir,
                 std::filesystem::path cacheDir, float pixelsPerUnit);
    // Loads every sprite path in parallel and blocks until all are uploaded.
    void Preload(const std::vector<std::string>& paths);
    // Starts loading sprite paths on the workers and returns at once, so that a scene entered
    // later finds its pictures rasterised (the title's seconds are spent on the street).
    void WarmUp(const std::vector<std::string>& paths);
    // The picture of a sprite path at `pixelsPerUnit` (for outlines, which want a scale that does
    // not change with the window); an error result before Install.
    PictureResult PictureAt(const std::string& path, float pixelsPerUnit);
    // Every sprite path used by a sprite renderer below the world's roots.
    std::vector<std::string> SpritePathsInUse() const;

private:
    World& world_;
    RenderBackend* backend_ = nullptr;
    std::filesystem::path contentDir_;
    float pixelsPerUnit_ = 100;
    std::unique_ptr<PictureCache> cache_;
    std::unique_ptr<PictureLoader> loader_;
};

}  // namespace engine
