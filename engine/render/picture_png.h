#pragma once
// The picture cache's file format: a PNG of the pixels (straight alpha, as PNG defines it) with
// the picture's world size in a text chunk, since the pixel size alone rounds it.
#include "engine/render/picture.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Encodes `picture` as PNG bytes; empty (and `error` says why) when encoding fails.
std::vector<std::uint8_t> EncodePicturePng(const Picture& picture, std::string& error);

// Decodes PNG bytes written by EncodePicturePng for `pixelsPerUnit`. Fails, with `file` and the
// damage named in the error, unless the bytes hold a whole picture of the expected size.
PictureResult DecodePicturePng(std::span<const std::uint8_t> bytes,
                               const std::filesystem::path& file, float pixelsPerUnit);

}  // namespace engine
