#pragma once
// A line or a few lines of text in the UI font, placed in its RectTransform by an alignment.
// The text is rendered once into a texture at the pixel size it shows at and drawn from there
// until the text, its size or its line width changes; its colour is a tint, so fading or
// recolouring it costs nothing.
#include <string>

#include "engine/render/draw_list.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

// In rows of three, top to bottom, each left to right.
enum class TextAnchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

class UiText : public UiGraphic {
public:
    // UTF-8; '\n' breaks a line.
    std::string Text;
    // Font size in canvas units.
    float FontSize = 36.0f;
    TextAnchor Alignment = TextAnchor::Center;
    // Lines longer than the rect's width break between words; otherwise they run over.
    bool Wrap = true;

    void OnDestroy() override;
    void Emit(UiDrawContext& context) override;

private:
    // Makes the texture for what is asked now unless the one held shows exactly that.
    void Prepare(UiDrawContext& context, int pixelSize, int wrapWidth, LineAlign align);

    TextureId texture_ = 0;
    uint32_t generation_ = 0;  // UiTextures generation the texture belongs to
    glm::ivec2 textureSize_{0};
    // What the texture shows.
    std::string renderedText_;
    int renderedSize_ = 0;
    int renderedWrap_ = 0;
    LineAlign renderedAlign_ = LineAlign::Center;
};

}  // namespace engine
