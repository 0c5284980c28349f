#pragma once
// Shared by the picture tests: a temporary folder per test and small SVG and picture fixtures.
#include "engine/render/picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace engine::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "taletown-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& file, std::string_view contents) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), std::streamsize(contents.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << file;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture cache files in `folder`.
inline std::vector<std::filesystem::path> CacheFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".pic") files.push_back(entry.path());
    }
    return files;
}

// A red disc of radius 40 in a 100 x 100 document: one world unit square at the reference.
inline constexpr std::string_view CircleSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)svg"
    R"svg(<circle cx="50" cy="50" r="40" fill="#D9483B"/></svg>)svg";

// A document with a stroked, gradient-filled blob, like a small prop; `hue` varies the colours.
inline std::string PropSvg(int hue, int width = 120, int height = 90) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 120 90\">" +
           "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">" +
           "<stop offset=\"0\" stop-color=\"#E2B07A\"/><stop offset=\"1\" stop-color=\"rgb(" +
           std::to_string(hue % 256) + ",107,63)\"/></linearGradient></defs>" +
           "<path d=\"M10 70 Q 20 10 60 12 T 110 60 Q 90 85 60 80 T 10 70 Z\" fill=\"url(#g)\" " +
           "stroke=\"#4A3226\" stroke-width=\"4\" stroke-linejoin=\"round\"/></svg>";
}

// A picture `width` x `height` pixels at `pixelsPerUnit` whose pixels are opaque white where
// `solid` holds for the pixel centre (x right, y down), averaged over 4 x 4 samples a pixel so
// curved edges get soft alpha like rasterised art.
inline Picture MaskPicture(int width, int height, float pixelsPerUnit,
                           const std::function<bool(double x, double y)>& solid) {
    Picture picture;
    picture.Width = width;
    picture.Height = height;
    picture.PixelsPerUnit = pixelsPerUnit;
    picture.WorldSize = {width / pixelsPerUnit, height / pixelsPerUnit};
    picture.Pixels.assign(std::size_t(width) * height * 4, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int covered = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx)
                    covered += solid(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
            }
            picture.Pixels[(std::size_t(y) * width + x) * 4 + 3] =
                std::uint8_t(std::lround(covered * 255.0 / 16));
        }
    }
    return picture;
}

}  // namespace engine::testing
