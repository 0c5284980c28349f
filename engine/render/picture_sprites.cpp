/*
 * Connects the sprite library to the picture cache, the loader and the residency. Install comes
 * first and hands the library callbacks that load a picture whole or, when streaming, only measure
 * it. FollowView then runs before a frame and reports the world box of each streamed piece to the
 * residency, which calls back into Start, Upload and Destroy. Loading and measuring share the
 * scale in pixelsPerUnit_, so Rescale drops the textures and has them made again when it changes.
 */
#include "engine/render/picture_sprites.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/picture_rasterizer.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

// A 1200 by 600 picture with a side of 512 gives three columns and two rows; the last tile starts
// at (1024, 512) and is 176 by 88. An empty result means the picture is handled as one piece.
std::vector<SpriteTile> TilesOf(glm::ivec2 pixelSize, int tileSide) {
    std::vector<SpriteTile> tiles;
    if (pixelSize.x <= tileSide && pixelSize.y <= tileSide) return tiles;
    const glm::vec2 whole(pixelSize);
    for (int y = 0; y < pixelSize.y; y += tileSide) {
        for (int x = 0; x < pixelSize.x; x += tileSide) {
            SpriteTile tile;
            tile.Region = {{x, y}, glm::min(glm::ivec2(tileSide), pixelSize - glm::ivec2(x, y))};
            tile.UvMin = glm::vec2(tile.Region.Origin) / whole;
            tile.UvMax = glm::vec2(tile.Region.Origin + tile.Region.Size) / whole;
            tiles.push_back(tile);
        }
    }
    return tiles;
}

void PictureSprites::Install(RenderBackend& backend, std::filesystem::path contentDir,
                             std::filesystem::path cacheDir, float pixelsPerUnit, bool streaming) {
    backend_ = &backend;
    contentDir_ = std::move(contentDir);
    pixelsPerUnit_ = pixelsPerUnit;
    cache_ = std::make_unique<PictureCache>(std::move(cacheDir));
    // The loader is built on the cache, so the cache has to be made first.
    loader_ = std::make_unique<PictureLoader>(*cache_);
    SpriteLibrary& library = world_.Service<SpriteLibrary>();
    library.SetPixelsPerUnit(pixelsPerUnit_);
    // The callbacks hold this object, so it must outlive the library's use of them.
    library.SetLoader([this](const std::string& path) { return LoadWhole(path, 1.0f); });
    library.SetScaledLoader([this](const std::string& path, float rasterScale) {
        return LoadWhole(path, rasterScale);
    });
    if (!streaming) return;
    residency_ = std::make_unique<PictureResidency>(static_cast<PictureResidency::Source&>(*this));
    library.SetStreamedLoader([this](const std::string& path) { return Describe(path); });
}

// Loads and uploads before returning, and gives null if either step fails. The totals grow only
// once the texture exists.
std::unique_ptr<SpriteAsset> PictureSprites::LoadWhole(const std::string& path, float rasterScale) {
    const PictureResult result = cache_->Load(contentDir_ / path, pixelsPerUnit_ * rasterScale);
    if (!result.Ok()) {
        Log::Warning("{}", result.Error);
        return nullptr;
    }
    const Picture& picture = *result.Value;
    const TextureId texture = Upload(picture);
    if (!texture) return nullptr;
    ++wholeCount_;
    wholeBytes_ += picture.Pixels.size();
    auto asset = std::make_unique<SpriteAsset>();
    asset->Texture = texture;
    asset->WorldSize = picture.WorldSize;
    asset->Pivot = picture.Pivot;
    asset->PixelSize = {picture.Width, picture.Height};
    return asset;
}

// Makes no texture: the residency fills the slots in through PicturePiece::Texture as pieces come
// near the view.
std::unique_ptr<SpriteAsset> PictureSprites::Describe(const std::string& path) {
    glm::vec2 worldSize;
    std::string error;
    if (!MeasureSvgFile(contentDir_ / path, worldSize, error)) {
        Log::Warning("{}", error);
        return nullptr;
    }
    auto asset = std::make_unique<SpriteAsset>();
    asset->WorldSize = worldSize;
    asset->PixelSize = PicturePixelSize(worldSize, pixelsPerUnit_);
    asset->Tiles = TilesOf(asset->PixelSize);
    return asset;
}

void PictureSprites::Preload(const std::vector<std::string>& paths) {
    if (!loader_) return;
    SpriteLibrary& library = world_.Service<SpriteLibrary>();
    if (residency_) {
        for (const std::string& path : paths) library.GetStreamed(path);
        return;
    }
    std::vector<PictureRequest> requests;
    // These are the file and scale LoadWhole uses at a raster scale of 1, so the Get below asks
    // the cache for the same picture.
    for (const std::string& path : paths) requests.push_back({contentDir_ / path, pixelsPerUnit_});
    auto batch = loader_->StartBatch(requests);
    batch->Wait();
    for (size_t i = 0; i < paths.size(); ++i) {
        const PictureResult& result = batch->Result(i);
        if (!result.Ok()) continue;  // Get() will report it once when a renderer asks
        library.Get(paths[i]);       // served from memory: the batch still holds the picture
    }
}

void PictureSprites::FollowView(const Camera& camera, glm::ivec2 viewport) {
    if (!backend_) return;
    const float pixelsPerUnit = PixelsPerUnitForHeight(viewport.y);
    // Only a change of effective scale remakes the pictures; otherwise pixelsPerUnit_ keeps its
    // earlier value. This has to come before Begin, because Rescale empties the residency and has
    // the streamed assets described again.
    if (PictureCache::EffectiveScale(pixelsPerUnit) != PictureCache::EffectiveScale(pixelsPerUnit_))
        Rescale(pixelsPerUnit);
    if (!residency_) return;

    const glm::vec2 eye = glm::vec2(camera.GetNode().WorldPosition());
    const glm::vec2 half = camera.HalfExtents();
    residency_->Begin(eye - half, eye + half);
    SpriteLibrary& library = world_.Service<SpriteLibrary>();
    for (const Renderer2D* renderer : world_.Service<RenderWorld>().Renderers()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
        if (!sprite || sprite->IsDestroying() || !sprite->Asset()) continue;
        SpriteAsset* asset = library.FindStreamed(sprite->Sprite);
        if (!asset || asset != sprite->Asset()) continue;  // loaded whole, not streamed
        // Recorded before See, which may call Start at once, and Start looks the path up by asset.
        streamedPaths_.try_emplace(asset, sprite->Sprite);
        glm::vec2 min, max;
        if (asset->Tiles.empty()) {
            sprite->WorldBounds(min, max);
            residency_->See({asset, -1}, min, max);
            continue;
        }
        // Each tile is reported with its own box, so a large picture loads only the tiles near the
        // view.
        for (size_t i = 0; i < asset->Tiles.size(); ++i) {
            sprite->TileWorldBounds(*asset, asset->Tiles[i], min, max);
            residency_->See({asset, int(i)}, min, max);
        }
    }
    residency_->End(true);
}

void PictureSprites::Rescale(float pixelsPerUnit) {
    Log::Info("pictures: the window is now {:.2f} pixels per unit (was {:.2f}); making them again",
              pixelsPerUnit, pixelsPerUnit_);
    pixelsPerUnit_ = pixelsPerUnit;
    SpriteLibrary& library = world_.Service<SpriteLibrary>();
    library.SetPixelsPerUnit(pixelsPerUnit_);
    if (residency_) {
        // A piece finds its texture by tile index, so the pieces must be released while the tiles
        // they were made for are still in place.
        residency_->ReleaseAll();
        library.DescribeStreamedAgain();
    }
    // Destroy skips a zero texture, so an asset that holds none may pass through here. Clearing
    // the id keeps a destroyed texture from being drawn or destroyed again.
    library.ForEachLoaded([this](SpriteAsset& asset) {
        Destroy(asset.Texture);
        asset.Texture = 0;
    });
    // Reset before loading again, since LoadWhole adds each picture it makes to these totals.
    wholeCount_ = 0;
    wholeBytes_ = 0;
    library.LoadAgain();
}

PictureResult PictureSprites::PictureAt(const std::string& path, float pixelsPerUnit) {
    if (!cache_) return PictureError(path + ": pictures are not set up");
    return cache_->Load(contentDir_ / path, pixelsPerUnit);
}

std::vector<std::string> PictureSprites::SpritePathsInUse() const {
    std::vector<SpriteRenderer*> renderers;
    for (const auto& root : world_.Roots()) root->GetComponentsInChildren(renderers);
    std::vector<std::string> paths;
    for (const SpriteRenderer* r : renderers) {
        if (!r->Sprite.empty()) paths.push_back(r->Sprite);
    }
    // The unique step drops only neighbouring duplicates, so the sort must come first: b, a, b
    // becomes a, b.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

PictureMemory PictureSprites::Memory() const {
    // Whole pictures are loaded while the caller waits, so they add nothing to Pending.
    PictureMemory memory{wholeCount_, wholeBytes_, 0};
    if (residency_) {
        memory.Resident += residency_->Resident();
        memory.ResidentBytes += residency_->ResidentBytes();
        memory.Pending = residency_->Pending();
    }
    return memory;
}

std::shared_future<PictureResult> PictureSprites::Start(const PicturePiece& piece) {
    PictureRequest request{contentDir_ / streamedPaths_[piece.Asset], pixelsPerUnit_};
    // A whole piece has tile -1 and leaves the request's region at its default.
    if (piece.Tile >= 0) {
        request.Region = piece.Asset->Tiles[size_t(piece.Tile)].Region;
        request.TileSide = PictureTileSide;
    }
    return loader_->Load(request);
}

TextureId PictureSprites::Upload(const Picture& picture) {
    return backend_->CreateTexture(picture.Width, picture.Height, picture.Pixels.data());
}

void PictureSprites::Destroy(TextureId texture) {
    if (texture) backend_->DestroyTexture(texture);
}

}  // namespace engine
