#pragma once
// Turns SVG documents into pictures with librsvg and cairo.
#include "engine/render/picture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// One tile of a picture cut from a larger raster: its place in the full raster and its pixels.
struct RasterTile {
    PictureRegion Region;
    std::shared_ptr<const Picture> Value;
};

class SvgRasterizer {
public:
    // Rasterises the SVG document `svg` at `pixelsPerUnit`. Its world size is its width and height
    // (or, lacking those, its viewBox) at ReferencePixelsPerUnit. `file` names the document in
    // errors and anchors its relative references. Never throws; safe on several threads at once.
    // With a `region`, only that part of the full raster is drawn: the picture holds the region's
    // pixels, exactly as they are in the whole, and its world size is the region's.
    static PictureResult Rasterize(std::string_view svg, const std::filesystem::path& file,
                                   float pixelsPerUnit, PictureRegion region = {});

    // Rasterises the tiles of a grid of `tileSide` pixels (laid from the top-left of the full
    // raster, the last row and column cut short) that overlap `block`, drawing the document once
    // for all of them, and hands each to `each` as it is cut; each tile's pixels are as Rasterize
    // draws that region alone. Returns the fault, naming the file, or empty.
    static std::string RasterizeTiles(std::string_view svg, const std::filesystem::path& file,
                                      float pixelsPerUnit, PictureRegion block, int tileSide,
                                      const std::function<void(RasterTile)>& each);

    // Reads the SVG file `file` and rasterises it as above.
    static PictureResult RasterizeFile(const std::filesystem::path& file, float pixelsPerUnit,
                                       PictureRegion region = {});
};

// The world size of an SVG file (its width and height at ReferencePixelsPerUnit) without drawing
// it: read from the root element's plain numeric width and height when it has them, else by
// parsing the document. False, with `error` naming the file and the fault, when it has no size.
bool MeasureSvgFile(const std::filesystem::path& file, glm::vec2& worldSize, std::string& error);

// Reads the whole of `file` into `out`; false (and `error` says why) when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& error);

}  // namespace engine
