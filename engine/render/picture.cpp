/*
 * Converts between world units and pixels and reads single pixels, treating everything outside the
 * picture as transparent.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <cmath>

namespace engine {

float PixelsPerUnitForHeight(int pixelHeight) {
    return float(pixelHeight) / ViewHeightUnits;
}

glm::ivec2 PicturePixelSize(glm::vec2 worldSize, float pixelsPerUnit) {
    // A side of 0.004 units at 100 pixels per unit rounds to 0 and becomes 1.
    auto side = [&](float units) {
        return int(std::max(1.0, std::round(double(units) * double(pixelsPerUnit))));
    };
    return {side(worldSize.x), side(worldSize.y)};
}

glm::u8vec4 Picture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return {0, 0, 0, 0};
    // y is widened before multiplying, so the byte offset is not computed in int.
    const std::uint8_t* p = &Pixels[(std::size_t(y) * Width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::uint8_t Picture::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return 0;
    return Pixels[(std::size_t(y) * Width + x) * 4 + 3];
}

PictureResult PictureError(std::string error) {
    return {nullptr, std::move(error)};
}

}  // namespace engine
