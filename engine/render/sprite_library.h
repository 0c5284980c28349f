#pragma once
// Sprites by picture path: the texture each one is drawn with and its size in world units.
// Pictures are made into textures on first use through a loader that the app sets up (the
// picture pipeline); a sprite that cannot be loaded is reported once and drawn as nothing.
// Sprites of the room's sprite renderers may instead be streamed: the library then knows only
// their size, and the picture streamer keeps their pixels in memory while they are near the view.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"

namespace engine {

// One tile of a picture too large to keep whole: its own texture over a part of the picture.
struct SpriteTile {
    TextureId Texture = 0;  // 0 while the tile is not in memory
    PictureRegion Region;   // its pixels in the full raster
    glm::vec2 UvMin{0.0f};  // the part of the picture it covers, v running down the picture
    glm::vec2 UvMax{1.0f};
};

struct SpriteAsset {
    TextureId Texture = 0;        // 0 while a streamed picture is away, or when it is tiled
    glm::vec2 WorldSize{1.0f};    // size in world units
    glm::vec2 Pivot{0.5f, 0.5f};  // fraction of the size from the bottom-left corner
    glm::vec4 Border{0.0f};       // sliced drawing: left, bottom, right, top in world units
    glm::ivec2 PixelSize{0};
    std::vector<SpriteTile> Tiles{};  // a large streamed picture's tiles; empty when it is whole

    // True when nothing of it is in memory to draw with.
    bool Away() const;
};

// The raster scale kept for a picture shown `wanted` times larger than the room's scale: the
// half-octave step (1, 1.41, 2, 2.83, 4) at or above it, allowing a tenth of stretching, so a
// picture drawn large stays sharp while the disk cache holds only a few sizes of it.
float RasterScaleStep(float wanted);

class SpriteLibrary : public WorldService {
public:
    explicit SpriteLibrary(World&) {}

    // Makes the sprite of a path; returns nothing when the picture cannot be had.
    using Loader = std::function<std::unique_ptr<SpriteAsset>(const std::string& path)>;
    void SetLoader(Loader loader) { loader_ = std::move(loader); }
    // Makes streamed sprites: their size and tiles, no pixels. Without one, GetStreamed loads.
    void SetStreamedLoader(Loader describe) { describe_ = std::move(describe); }
    // Makes the sprite of a path rasterised `rasterScale` times the room's scale. Without one,
    // sharper requests are served at the room's scale.
    using ScaledLoader =
        std::function<std::unique_ptr<SpriteAsset>(const std::string& path, float rasterScale)>;
    void SetScaledLoader(ScaledLoader loader) { scaledLoader_ = std::move(loader); }
    // Pixels per world unit of the room's pictures (what Get loads at).
    void SetPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    // The sprite of `path`, loading it on first use; null when it cannot be loaded.
    const SpriteAsset* Get(const std::string& path);
    // The sprite of `path` rasterised for `pixelsPerUnit` on screen, at the RasterScaleStep of
    // its ratio to the room's scale, loading it on first use. Served by Get when that step is 1
    // or when the sharper picture cannot be had.
    const SpriteAsset* GetShownAt(const std::string& path, float pixelsPerUnit);
    // The streamed sprite of `path`, described on first use (its pixels come and go with the
    // view); null when it cannot be had. Loaded as by Get when nothing streams.
    const SpriteAsset* GetStreamed(const std::string& path);
    // The streamed sprite of `path` when it has been described, for the streamer to fill in.
    SpriteAsset* FindStreamed(const std::string& path);
    // Describes every streamed sprite again (the window's scale changed); addresses stay.
    void DescribeStreamedAgain();
    // Calls `visit(asset)` for every sprite loaded whole so far.
    template <typename Visit>
    void ForEachLoaded(Visit&& visit) {
        for (auto& [path, asset] : sprites_)
            if (asset) visit(*asset);
        for (auto& [key, asset] : scaled_)
            if (asset) visit(*asset);
    }
    // Loads every sprite loaded whole so far again (the window's scale changed); addresses stay.
    void LoadAgain();
    // Puts a ready sprite under `path` (tests, generated pictures).
    void Put(const std::string& path, SpriteAsset asset);
    // Loads every path now (a scene's pictures, before it shows).
    void Preload(const std::vector<std::string>& paths);

private:
    using Sprites = std::unordered_map<std::string, std::unique_ptr<SpriteAsset>>;
    static const SpriteAsset* Find(Sprites& sprites, const Loader& loader, const std::string& path);
    static void MakeAgain(Sprites& sprites, const Loader& loader);

    Loader loader_, describe_;
    ScaledLoader scaledLoader_;
    float pixelsPerUnit_ = ReferencePixelsPerUnit;
    // Null entries remember paths that failed, so each failure is reported once.
    Sprites sprites_;
    Sprites streamed_;
    std::map<std::pair<std::string, float>, std::unique_ptr<SpriteAsset>> scaled_;  // by step
};

// A nine-sliced rectangle: the corners keep the border's size, the edges and middle stretch.
// Positions run left to right and bottom to top; texture v runs from the top of the picture.
struct SliceGrid {
    float Xs[4], Ys[4];  // cell edges
    float Us[4], Vs[4];  // matching texture coordinates
};
// The grid of rectangle [lo, hi] with `border` (left, bottom, right, top, in the rectangle's
// units) over a picture whose border in texture terms is `pictureBorder` / `pictureSize`.
inline SliceGrid MakeSliceGrid(glm::vec2 lo, glm::vec2 hi, glm::vec4 border,
                               glm::vec4 pictureBorder, glm::vec2 pictureSize) {
    const glm::vec4& b = pictureBorder;
    return {{lo.x, lo.x + border.x, hi.x - border.z, hi.x},
            {lo.y, lo.y + border.y, hi.y - border.w, hi.y},
            {0, b.x / pictureSize.x, 1 - b.z / pictureSize.x, 1},
            {1, 1 - b.y / pictureSize.y, b.w / pictureSize.y, 0}};
}
// Calls `cell(lo, hi, uvLo, uvHi)` for each of the grid's nine cells that has an area, row by row
// from the bottom: its corners and the texture coordinates at those corners.
template <typename Cell>
void ForEachSliceCell(const SliceGrid& g, Cell&& cell) {
    for (int iy = 0; iy < 3; ++iy) {
        for (int ix = 0; ix < 3; ++ix) {
            if (g.Xs[ix + 1] <= g.Xs[ix] || g.Ys[iy + 1] <= g.Ys[iy]) continue;
            cell(glm::vec2(g.Xs[ix], g.Ys[iy]), glm::vec2(g.Xs[ix + 1], g.Ys[iy + 1]),
                 glm::vec2(g.Us[ix], g.Vs[iy]), glm::vec2(g.Us[ix + 1], g.Vs[iy + 1]));
        }
    }
}

// A renderer's view of its sprite: the asset of a path, looked up again only when the path
// changes (or while it is still missing). A streamed lookup asks for the streamed sprite.
class SpriteLookup {
public:
    const SpriteAsset* Resolve(World& world, const std::string& path, bool streamed = false) const {
        if (path_ != path || streamed_ != streamed || (!asset_ && !path.empty())) {
            path_ = path;
            streamed_ = streamed;
            SpriteLibrary& library = world.Service<SpriteLibrary>();
            asset_ = path.empty() ? nullptr
                     : streamed   ? library.GetStreamed(path)
                                  : library.Get(path);
        }
        return asset_;
    }

private:
    mutable std::string path_;
    mutable bool streamed_ = false;
    mutable const SpriteAsset* asset_ = nullptr;
};

}  // namespace engine
