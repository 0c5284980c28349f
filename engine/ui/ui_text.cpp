/*
 * Draws a string as one textured quad. Emit works out the pixel size and line width from the
 * node's matrix, lets Prepare reuse or remake the texture, then places the quad in local units by
 * the alignment. Textures are let go through UiTextures, and the generation stored beside the id
 * tells whether the id still belongs to the current backend.
 */
#include "engine/ui/ui_text.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/render_backend.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/ui_textures.h"

namespace engine {

void UiText::OnDestroy() {
    GetWorld().Service<UiTextures>().Release(texture_, generation_);
    texture_ = 0;
}

void UiText::Prepare(UiDrawContext& context, int pixelSize, int wrapWidth, LineAlign align) {
    UiTextures& textures = GetWorld().Service<UiTextures>();
    const bool current = generation_ == textures.Generation();
    if (current && renderedText_ == Text && renderedSize_ == pixelSize &&
        renderedWrap_ == wrapWidth && renderedAlign_ == align)
        return;
    // An id from an older generation means nothing to the present backend, so it is only
    // forgotten.
    if (current) textures.Release(texture_, generation_);
    texture_ = 0;
    textureSize_ = {0, 0};
    // Remembered even when rendering fails, so that a failure is not retried every frame.
    generation_ = textures.Generation();
    renderedText_ = Text;
    renderedSize_ = pixelSize;
    renderedWrap_ = wrapWidth;
    renderedAlign_ = align;
    TextBitmap bitmap;
    if (!GetWorld().Service<FontLibrary>().Render(Text, pixelSize, wrapWidth, align, bitmap))
        return;
    texture_ = context.Backend.CreateTexture(bitmap.Width, bitmap.Height, bitmap.Rgba.data());
    if (texture_) textureSize_ = {bitmap.Width, bitmap.Height};
}

void UiText::Emit(UiDrawContext& context) {
    const glm::vec4 color = DrawColor();
    if (Text.empty() || color.w <= 0) return;
    const glm::mat4& m = context.Matrix;
    const float pixelsPerUnit = glm::length(glm::vec2(m[1]));  // the node's scale on screen
    // Written as a negation so that NaN is refused along with zero.
    if (!(pixelsPerUnit > 0)) return;
    const UiRect& rect = context.Rect;
    // BottomLeft is 6, which gives column 0 and row 2. The cast below relies on LineAlign listing
    // its values in column order.
    const int column = int(Alignment) % 3, row = int(Alignment) / 3;
    const LineAlign align = LineAlign(column);
    const int pixelSize = int(std::lround(FontSize * pixelsPerUnit));
    // 0 stands for no wrapping, so a very narrow rect must still ask for at least 1.
    const int wrapWidth = Wrap ? std::max(1, int(rect.Size().x * pixelsPerUnit)) : 0;
    Prepare(context, pixelSize, wrapWidth, align);
    if (!texture_) return;

    // The texture keeps its pixels: its size in local units follows the node's scale.
    const glm::vec2 size = glm::vec2(textureSize_) / pixelsPerUnit;
    glm::vec2 lo;
    lo.x = column == 0   ? rect.Min.x
           : column == 1 ? rect.Center().x - size.x / 2
                         : rect.Max.x - size.x;
    lo.y = row == 0 ? rect.Max.y - size.y : row == 1 ? rect.Center().y - size.y / 2 : rect.Min.y;
    // Unrotated text lands on whole pixels, so that glyphs are drawn one texel to one pixel.
    if (std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f && m[0][0] != 0 && m[1][1] != 0) {
        const glm::vec2 corner = context.ToScreen({lo.x, lo.y + size.y});
        const glm::vec2 shift = glm::round(corner) - corner;
        // The shift is in pixels and lo in local units: at a scale of 2, a corner at 10.3 moves by
        // -0.3 pixels, or -0.15 units.
        lo += shift / glm::vec2(m[0][0], m[1][1]);
    }
    const glm::vec2 hi = lo + size;
    const glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // Local y runs up and the bitmap's rows run down, so the lower corners take v = 1.
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    context.AddQuad(texture_, corners, uvs, color);
}

}  // namespace engine
