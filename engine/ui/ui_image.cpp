#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

const SpriteAsset* UiImage::Asset() const {
    return sprite_.Resolve(GetWorld(), Sprite);
}

void UiImage::SetNativeSize() {
    const SpriteAsset* asset = Asset();
    RectTransform* rect = Rect();
    if (!asset || !rect) return;
    rect->SizeDelta = asset->WorldSize * ReferencePixelsPerUnit;
    rect->AnchorMax = rect->AnchorMin;
}

namespace {

// One quad of local rectangle [lo, hi] with texture rectangle [uvLo, uvHi] (v down the picture).
void EmitRect(UiDrawContext& context, TextureId texture, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo,
              glm::vec2 uvHi, const glm::vec4& color) {
    const glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    const glm::vec2 uvs[4] = {
        {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}, {uvLo.x, uvLo.y}};
    context.AddQuad(texture, corners, uvs, color);
}

// The largest part of `rect` with the proportions of `size`, placed by the pivot (the origin).
UiRect FitAspect(UiRect rect, glm::vec2 size) {
    const glm::vec2 room = rect.Size();
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return rect;
    const glm::vec2 pivot = -rect.Min / room;
    const float scale = std::min(room.x / size.x, room.y / size.y);
    const glm::vec2 fitted = size * scale;
    rect.Min += (room - fitted) * pivot;
    rect.Max = rect.Min + fitted;
    return rect;
}

}  // namespace

void UiImage::Emit(UiDrawContext& context) {
    const glm::vec4 color = DrawColor();
    if (color.w <= 0) return;
    const SpriteAsset* asset = Asset();
    if (!asset && !Sprite.empty()) return;  // a picture that cannot be had draws nothing
    const TextureId texture = asset ? asset->Texture : 0;
    UiRect rect = context.Rect;
    if (PreserveAspect && asset && Type != ImageType::Sliced)
        rect = FitAspect(rect, asset->WorldSize);

    if (Type == ImageType::Filled) {
        FillPolygon(FillMethod, FillOrigin, FillClockwise, FillAmount, fill_);
        if (fill_.size() < 3) return;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        vertices.reserve(fill_.size());
        for (glm::vec2 f : fill_) vertices.push_back({rect.At(f), color, {f.x, 1 - f.y}});
        for (int k = 1; k + 1 < int(fill_.size()); ++k)
            indices.insert(indices.end(), {0, k, k + 1});
        context.AddTriangles(texture, vertices.data(), vertices.size(), indices.data(),
                             indices.size());
        return;
    }
    if (Type == ImageType::Simple || !asset) {
        EmitRect(context, texture, rect.Min, rect.Max, {0, 0}, {1, 1}, color);
        return;
    }
    // Sliced: the corners keep the sprite's border size; borders too wide for the rect shrink
    // together so that they meet.
    const glm::vec4 b = asset->Border;  // left, bottom, right, top in world units
    const glm::vec2 size = rect.Size();
    glm::vec4 border = b * ReferencePixelsPerUnit;
    const float fitX = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
    border *= glm::vec4(fitX, fitY, fitX, fitY);
    const SliceGrid g = MakeSliceGrid(rect.Min, rect.Max, border, b, asset->WorldSize);
    ForEachSliceCell(g, [&](glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi) {
        EmitRect(context, texture, lo, hi, {uvLo.x, uvHi.y}, {uvHi.x, uvLo.y}, color);
    });
}

}  // namespace engine
