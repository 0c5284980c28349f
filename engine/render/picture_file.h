#pragma once
// The picture cache's file format, made to load fast: a small header (magic, format, pixel size,
// world size) and the pixels coded as runs, a 64-colour index, small differences and literals
// (the scheme of the QOI image format), then a CRC-32 of everything before it. Flat picture-book
// art codes to about the size of a PNG but decodes several times faster.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

// Encodes `picture` (straight-alpha RGBA) as cache-file bytes.
std::vector<std::uint8_t> EncodePictureFile(const Picture& picture);

// Decodes bytes written by EncodePictureFile for `pixelsPerUnit`. Fails, with `file` and the
// damage named in the error, unless the bytes hold a whole, undamaged picture of the size the
// scale calls for.
PictureResult DecodePictureFile(std::span<const std::uint8_t> bytes,
                                const std::filesystem::path& file, float pixelsPerUnit);

}  // namespace engine
