#pragma once
// Turns SVG documents into pictures with librsvg and cairo.
#include "engine/render/picture.h"

#include <filesystem>
#include <string_view>

namespace engine {

class SvgRasterizer {
public:
    // Rasterises the SVG document `svg` at `pixelsPerUnit`. Its world size is its width and height
    // (or, lacking those, its viewBox) at ReferencePixelsPerUnit. `file` names the document in
    // errors and anchors its relative references. Never throws; safe on several threads at once.
    static PictureResult Rasterize(std::string_view svg, const std::filesystem::path& file,
                                   float pixelsPerUnit);

    // Reads the SVG file `file` and rasterises it as above.
    static PictureResult RasterizeFile(const std::filesystem::path& file, float pixelsPerUnit);
};

// Reads the whole of `file` into `out`; false (and `error` says why) when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& error);

}  // namespace engine
