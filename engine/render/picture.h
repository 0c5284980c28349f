#pragma once
// A rasterised picture: the pixels of one SVG at the scale it is shown at.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Pixels per world unit at the 1080-pixel reference height; SVGs are authored at this scale.
inline constexpr float ReferencePixelsPerUnit = 100.0f;
// World units the camera shows from the bottom to the top of the window.
inline constexpr float ViewHeightUnits = 10.8f;
// Longest side a picture may have, in pixels (what renderers accept as one texture).
inline constexpr int MaxPictureSide = 8192;

// Pixels per world unit for a window (or render target) `pixelHeight` pixels tall.
float PixelsPerUnitForHeight(int pixelHeight);

// The pixel size of a picture `worldSize` units large at `pixelsPerUnit`: each side rounded to
// the nearest pixel, at least 1. The SVG is stretched over exactly this raster, so the texture
// maps onto WorldSize with no margin.
glm::ivec2 PicturePixelSize(glm::vec2 worldSize, float pixelsPerUnit);

// Pixels are RGBA8 with straight (not premultiplied) alpha, rows top to bottom, 4 * Width bytes a
// row: SDL_PIXELFORMAT_RGBA32 drawn with SDL_BLENDMODE_BLEND. Straight alpha because SDL's alpha
// modulation (sprite colour, fades, canvas groups) scales alpha only, which is right for straight
// pixels and wrong for premultiplied ones, and because SDL's software renderer has no custom
// blend modes.
struct Picture {
    int Width = 0;   // pixels
    int Height = 0;  // pixels
    std::vector<std::uint8_t> Pixels;
    glm::vec2 WorldSize{0.0f};    // the SVG's width and height at ReferencePixelsPerUnit
    glm::vec2 Pivot{0.5f, 0.5f};  // fraction of WorldSize from the bottom-left corner, y up
    float PixelsPerUnit = 0.0f;   // the scale it was rasterised at

    // The pixel at column x and row y (row 0 at the top); transparent black outside the picture.
    glm::u8vec4 PixelAt(int x, int y) const;
    // The alpha of that pixel; 0 outside the picture.
    std::uint8_t AlphaAt(int x, int y) const;
};

// A rectangle of a picture's full raster, in pixels from its top-left corner: the part of a
// large picture kept as one tile. An empty size means the whole picture.
struct PictureRegion {
    glm::ivec2 Origin{0};
    glm::ivec2 Size{0};

    bool Whole() const { return Size.x <= 0 || Size.y <= 0; }
    bool operator==(const PictureRegion&) const = default;
};

// A picture, or why there is none.
struct PictureResult {
    std::shared_ptr<const Picture> Value;  // null on failure
    std::string Error;                     // names the file and what is wrong; empty on success

    // True when there is a picture.
    bool Ok() const { return Value != nullptr; }
};

// A failed result carrying `error`.
PictureResult PictureError(std::string error);

}  // namespace engine
