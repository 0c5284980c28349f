/*
 * Turns an SVG file into a square PNG whose side the caller picks. The size word is checked before
 * the picture is touched; the picture is then rasterised twice, first to learn its width and then
 * at the scale that fits. The PNG is saved only when the result comes out square.
 */
#include "app/author/icon_command.h"

#include <charconv>
#include <cstdio>

#include "engine/platform/app_runner.h"
#include "engine/render/picture_rasterizer.h"

std::string IconUsage() {
    return "       taletown-author icon SVG SIZE OUT\n"
           "\n"
           "  icon SVG SIZE OUT    rasterise the square picture SVG as a PNG of SIZE x SIZE\n"
           "                       pixels (1 to 1024) at OUT: the desktop icon's sizes\n";
}

int RunIconCommand(const std::vector<std::string>& args) {
    int size = 0;
    if (args.size() != 3) {
        std::fprintf(stderr, "taletown-author: icon needs SVG SIZE OUT\n");
        return 2;
    }
    const std::string& text = args[1];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars stops at the first character that is no digit, so `end` must reach the end of the
    // word: "64px" is refused.
    if (ec != std::errc() || end != text.data() + text.size() || size < 1 || size > 1024) {
        std::fprintf(stderr, "taletown-author: icon size must be 1 to 1024 pixels, not '%s'\n",
                     text.c_str());
        return 2;
    }
    // The picture's own width at the reference scale tells the scale that makes it SIZE wide.
    engine::PictureResult picture = engine::SvgRasterizer::RasterizeFile(args[0], 100);
    // A picture 2 units wide wanted at 256 pixels is redrawn at scale 128. The 0.01 floor keeps a
    // zero width from dividing.
    if (picture.Ok())
        picture = engine::SvgRasterizer::RasterizeFile(
            args[0], float(size) / std::max(picture.Value->WorldSize.x, 0.01f));
    if (!picture.Ok()) {
        std::fprintf(stderr, "taletown-author: %s\n", picture.Error.c_str());
        return 1;
    }
    // Past this check the pixels match the size by size shape that SavePng is told.
    if (picture.Value->Width != size || picture.Value->Height != size) {
        std::fprintf(stderr, "taletown-author: %s is not square (%dx%d at %d pixels wide)\n",
                     args[0].c_str(), picture.Value->Width, picture.Value->Height, size);
        return 1;
    }
    return engine::SavePng(args[2], picture.Value->Pixels, {size, size}) ? 0 : 1;
}
