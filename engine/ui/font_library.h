#pragma once
// The UI's font: one rounded TrueType face (Debian's Quicksand by default) opened at every pixel
// size asked for, and texts rendered with it into white RGBA pixels that the UI tints.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"

struct _TTF_Font;

namespace engine {

enum class LineAlign { Left, Center, Right };

struct TextBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;  // straight alpha, rows top to bottom
};

class FontLibrary : public WorldService {
public:
    explicit FontLibrary(World&);
    ~FontLibrary() override;

    // Debian's paths of the rounded font the UI uses (fonts-quicksand), in order of preference.
    static const std::vector<std::string>& DefaultFontFiles();
    // Uses this TrueType file instead of the default for every later text.
    void SetFontFile(std::string path);
    // The file in use: the one set, else the first default that exists; empty when none does.
    const std::string& FontFile();

    // Renders `text` (UTF-8, '\n' breaks lines) in white at `pixelSize`, wrapping lines longer
    // than `wrapWidth` pixels (0: only at line breaks) and aligning lines within the block.
    // False (logged once per problem) when there is no font or SDL_ttf fails; false with
    // nothing logged for an empty text.
    bool Render(std::string_view text, int pixelSize, int wrapWidth, LineAlign align,
                TextBitmap& out);

private:
    _TTF_Font* Font(int pixelSize);

    bool ready_ = false;
    bool searched_ = false;
    bool reportedMissing_ = false;
    std::string file_;
    std::unordered_map<int, _TTF_Font*> fonts_;
};

}  // namespace engine
