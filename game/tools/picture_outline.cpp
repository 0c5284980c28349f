/*
 * Rasterizes a content picture, traces the pixels into collider paths, and computes the box around
 * such paths; a picture that fails to rasterize comes back with its error and no paths.
 */
#include "game/tools/picture_outline.h"

#include "engine/render/picture_rasterizer.h"

namespace game {

engine::Bounds2D PictureOutline::Bounds() const {
    // Starting from a real path keeps a default box out of the union, which could otherwise
    // stretch it to the origin.
    engine::Bounds2D box = engine::Bounds2D::Around(Paths.front());
    for (const engine::OutlinePath& path : Paths) {
        const engine::Bounds2D b = engine::Bounds2D::Around(path);
        box.Min = glm::min(box.Min, b.Min);
        box.Max = glm::max(box.Max, b.Max);
    }
    return box;
}

PictureOutline TraceContentPicture(const std::filesystem::path& contentRoot,
                                   const std::string& sprite) {
    PictureOutline out;
    const engine::PictureResult picture =
        engine::SvgRasterizer::RasterizeFile(contentRoot / sprite, kOutlinePixelsPerUnit);
    if (!picture.Ok()) {
        out.Error = picture.Error;
        return out;
    }
    const engine::Outline outline = engine::TraceOutline(*picture.Value);
    for (const engine::OutlinePath& path : outline.ColliderPaths()) out.Paths.push_back(path);
    return out;
}

}  // namespace game
