/*
 * Opens one font file at each requested pixel size and renders text into tightly packed RGBA
 * pixels. Render clamps the size and asks Font for a handle, which comes from the fonts_ cache or
 * is opened from the path FontFile settles on. The library owns these handles and closes them when
 * the file changes or it is destroyed. A failed start of SDL_ttf leaves every render returning
 * false.
 */
#include "engine/ui/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

// Big enough for any title; bounds the texture a mistaken size could ask for.
constexpr int MaxPixelSize = 512;

FontLibrary::FontLibrary(World&) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error("cannot start SDL_ttf, UI texts are not drawn: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

const std::vector<std::string>& FontLibrary::DefaultFontFiles() {
    static const std::vector<std::string> files = {
        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
        "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
    };
    return files;
}

void FontLibrary::SetFontFile(std::string path) {
    // Cached handles belong to the old file; keeping them would show the old face at sizes already
    // used.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    file_ = std::move(path);
    searched_ = true;
    reportedMissing_ = false;
}

const std::string& FontLibrary::FontFile() {
    if (!searched_) {
        // Marked before looking, so a search that finds nothing is not repeated for each text.
        searched_ = true;
        std::error_code ec;
        for (const std::string& file : DefaultFontFiles()) {
            if (std::filesystem::exists(file, ec)) {
                file_ = file;
                break;
            }
        }
    }
    return file_;
}

_TTF_Font* FontLibrary::Font(int pixelSize) {
    if (!ready_) return nullptr;
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    const std::string& file = FontFile();
    if (file.empty()) {
        if (!reportedMissing_) {
            Log::Error(
                "no UI font found (looked for {}); install fonts-quicksand. UI texts are "
                "not drawn",
                DefaultFontFiles().front());
            reportedMissing_ = true;
        }
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        // This flag is shared with the missing-file message, so one report silences both until
        // SetFontFile clears it. The failed size is not cached, and the next request tries to open
        // it again.
        if (!reportedMissing_) {
            Log::Error("{}: cannot open the UI font: {}", file, TTF_GetError());
            reportedMissing_ = true;
        }
        return nullptr;
    }
    fonts_.emplace(pixelSize, font);
    return font;
}

bool FontLibrary::Render(std::string_view text, int pixelSize, int wrapWidth, LineAlign align,
                         TextBitmap& out) {
    if (text.empty()) return false;
    TTF_Font* font = Font(std::clamp(pixelSize, 1, MaxPixelSize));
    if (!font) return false;
    // Alignment is state of the cached font, which texts of the same size share, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(font, align == LineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == LineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
    // SDL_ttf needs a null-terminated string, which a string_view does not guarantee.
    const std::string line(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), {255, 255, 255, 255},
                                                           std::max(0, wrapWidth));
    if (!rendered) {
        Log::Error("cannot draw the UI text \"{}\": {}", line, TTF_GetError());
        return false;
    }
    // RGBA32 means the bytes lie in R, G, B, A order whatever the machine's endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        Log::Error("cannot convert the UI text \"{}\": {}", line, SDL_GetError());
        return false;
    }
    out.Width = rgba->w;
    out.Height = rgba->h;
    out.Rgba.resize(size_t(out.Width) * out.Height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.Height; ++y) {
        // Rows are copied singly because the surface's pitch may include padding. At width 5 each
        // packed row takes 20 bytes, so row 2 starts at byte 40 in the output but at twice the
        // pitch in the source.
        std::memcpy(out.Rgba.data() + size_t(y) * out.Width * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(out.Width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine
