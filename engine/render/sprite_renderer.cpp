/*
 * Turns a sprite asset into textured quads in a draw list, placed by the node's world matrix. Emit
 * and WorldBounds both look the asset up through Asset and take the local size from LocalSize, so
 * what is drawn and what is reported as bounds share one pivot-based rectangle. TileRect places
 * one streamed tile inside that rectangle for drawing and for TileWorldBounds alike. Every quad
 * goes through EmitRect, which converts local corners to pixels. The component and its enums are
 * registered by name at the end.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/content/registry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/render/sprite_library.h"

namespace engine {

// The result can be null, so WorldBounds and Emit test it before use.
const SpriteAsset* SpriteRenderer::Asset() const {
    // Simple sprites stream with the view; sliced and tiled ones repeat a picture whole.
    return sprite_.Resolve(GetWorld(), Sprite, Mode == DrawMode::Simple);
}

// Size has no effect on a simple sprite, which takes its extent from the asset.
glm::vec2 SpriteRenderer::LocalSize(const SpriteAsset& asset) const {
    return Mode == DrawMode::Simple ? asset.WorldSize : Size;
}

void SpriteRenderer::TileRect(const SpriteAsset& asset, const SpriteTile& tile, glm::vec2& lo,
                              glm::vec2& hi) const {
    const glm::vec2 size = LocalSize(asset);
    // The pivot is a fraction of the size and lands on the node's origin: pivot 0.5 with width 4
    // gives a left edge at -2.
    const glm::vec2 origin = -asset.Pivot * size;
    // The tile's part of the picture, mirrored with it; picture rows run downwards.
    const glm::vec2 from(FlipX ? 1 - tile.UvMax.x : tile.UvMin.x,
                         FlipY ? tile.UvMin.y : 1 - tile.UvMax.y);
    // Mirroring swaps the two ends, which keeps lo below hi. With FlipX, a tile spanning 0 to 0.25
    // goes to 0.75 to 1.
    const glm::vec2 to(FlipX ? 1 - tile.UvMin.x : tile.UvMax.x,
                       FlipY ? tile.UvMax.y : 1 - tile.UvMin.y);
    lo = origin + from * size;
    hi = origin + to * size;
}

void SpriteRenderer::TileWorldBounds(const SpriteAsset& asset, const SpriteTile& tile,
                                     glm::vec2& min, glm::vec2& max) const {
    glm::vec2 lo, hi;
    TileRect(asset, tile, lo, hi);
    TransformedBounds(GetNode().WorldMatrix(), lo, hi, min, max);
}

bool SpriteRenderer::WorldBounds(glm::vec2& min, glm::vec2& max) const {
    const SpriteAsset* asset = Asset();
    // Without an asset, min and max are left unwritten.
    if (!asset) return false;
    const glm::vec2 size = LocalSize(*asset);
    const glm::vec2 lo = -asset->Pivot * size, hi = lo + size;
    TransformedBounds(GetNode().WorldMatrix(), lo, hi, min, max);
    return true;
}

namespace {

// One quad of local rectangle [lo, hi] with texture rectangle [uvLo, uvHi] (v down the picture).
void EmitRect(const DrawContext& context, const glm::mat4& m, TextureId texture, glm::vec2 lo,
              glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, const glm::vec4& color) {
    const glm::vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    glm::vec2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = context.ToPixels(glm::vec3(m * glm::vec4(local[i], 0, 1)));
    // Corners start at the lower left, and v grows downwards, so the two lower corners take
    // uvHi.y.
    const glm::vec2 uvs[4] = {
        {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}, {uvLo.x, uvLo.y}};
    context.List.AddQuad(texture, corners, uvs, color);
}

}  // namespace

void SpriteRenderer::Emit(const DrawContext& context) const {
    const SpriteAsset* asset = Asset();
    if (!asset || asset->Away() || Color.w <= 0) return;
    glm::vec4 color = Color;
    // The fourth factor is 1, so light changes the tint but not the opacity.
    if (AffectedByLight) color *= glm::vec4(glm::vec3(context.Light), 1.0f);
    const glm::mat4& m = GetNode().WorldMatrix();
    const glm::vec2 size = LocalSize(*asset);
    const glm::vec2 origin = -asset->Pivot * size;
    // Flips mirror the texture, not the placement, as the pivot stays put.
    const glm::vec2 u0(FlipX ? 1.0f : 0.0f, FlipY ? 1.0f : 0.0f),
        u1(FlipX ? 0.0f : 1.0f, FlipY ? 0.0f : 1.0f);
    // Maps a fraction of the picture to its flipped coordinate: with FlipX, 0.25 becomes 1 + (0 -
    // 1) * 0.25 = 0.75.
    auto uvAt = [&](glm::vec2 fraction) { return u0 + (u1 - u0) * fraction; };

    switch (Mode) {
        case DrawMode::Simple:
            if (asset->Tiles.empty()) {
                EmitRect(context, m, asset->Texture, origin, origin + size, u0, u1, color);
                break;
            }
            for (const SpriteTile& tile : asset->Tiles) {
                // A tile without a texture is skipped alone; the others still draw.
                if (!tile.Texture) continue;
                glm::vec2 lo, hi;
                TileRect(*asset, tile, lo, hi);
                // Each tile has its own texture, so it uses the full flipped range, while TileRect
                // mirrors its position. A flipped picture needs both.
                EmitRect(context, m, tile.Texture, lo, hi, u0, u1, color);
            }
            break;
        case DrawMode::Tiled: {
            // Whole tiles from the bottom-left corner; the last row and column are cut.
            const glm::vec2 tile = asset->WorldSize;
            // The small subtraction stops rounding from adding a sliver: a ratio of 3.00001 gives
            // 3 tiles, while 2.5 also gives 3, the last one cut. At most 1000 tiles are drawn per
            // axis, and a zero size gives none.
            const int nx = std::min(1000, int(std::ceil(size.x / tile.x - 1e-4f)));
            const int ny = std::min(1000, int(std::ceil(size.y / tile.y - 1e-4f)));
            for (int iy = 0; iy < ny; ++iy) {
                for (int ix = 0; ix < nx; ++ix) {
                    const glm::vec2 lo = origin + glm::vec2(ix, iy) * tile;
                    const glm::vec2 hi = glm::min(lo + tile, origin + size);
                    // The share of the tile left after cutting also trims the texture, so the
                    // picture is cropped and not squeezed: half a tile in height samples v from
                    // 0.5 to 1.
                    const glm::vec2 frac = (hi - lo) / tile;
                    // Picture rows run top to bottom: a cut tile keeps its bottom part.
                    EmitRect(context, m, asset->Texture, lo, hi, uvAt({0, 1 - frac.y}),
                             uvAt({frac.x, 1}), color);
                }
            }
            break;
        }
        case DrawMode::Sliced: {
            // Left, bottom, right, top, in world units on the picture and on the rectangle alike.
            const SliceGrid g = MakeSliceGrid(origin, origin + size, asset->Border, asset->Border,
                                              asset->WorldSize);
            // Cell coordinates count v upwards, so they are turned over before the flip is
            // applied: 0 to 0.25 becomes 0.75 to 1.
            ForEachSliceCell(g, [&](glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi) {
                EmitRect(context, m, asset->Texture, lo, hi, uvAt({uvLo.x, 1 - uvHi.y}),
                         uvAt({uvHi.x, 1 - uvLo.y}), color);
            });
            break;
        }
    }
}

namespace {
// Registration runs as this constant is initialized, so no other function here calls it.
const bool registered = [] {
    RegisterEnum<SortingLayer>("SortingLayer", {{"Background", SortingLayer::Background},
                                                {"Objects", SortingLayer::Objects},
                                                {"Selection", SortingLayer::Selection}});
    RegisterEnum<SpriteRenderer::DrawMode>("SpriteRenderer.DrawMode",
                                           {{"Simple", SpriteRenderer::DrawMode::Simple},
                                            {"Sliced", SpriteRenderer::DrawMode::Sliced},
                                            {"Tiled", SpriteRenderer::DrawMode::Tiled}});
    return RegisterComponent<SpriteRenderer>("SpriteRenderer", [](auto& type) {
        // The registered names are separate strings, so renaming a member does not change them.
        type.Field("Sprite", &SpriteRenderer::Sprite)
            .Field("Color", &SpriteRenderer::Color)
            .Field("FlipX", &SpriteRenderer::FlipX)
            .Field("FlipY", &SpriteRenderer::FlipY)
            .Field("Mode", &SpriteRenderer::Mode)
            .Field("Size", &SpriteRenderer::Size)
            .Field("SortingLayer", &SpriteRenderer::SortingLayer)
            .Field("OrderInLayer", &SpriteRenderer::OrderInLayer)
            .Field("AffectedByLight", &SpriteRenderer::AffectedByLight);
    });
}();
}  // namespace

}  // namespace engine
