#pragma once
// A sprite (or a plain coloured rect) stretched over its RectTransform: simple, nine-sliced by
// the sprite's border, or partly filled (bars and pies showing progress).
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

struct SpriteAsset;

class UiImage : public UiGraphic {
public:
    enum class ImageType { Simple, Sliced, Filled };

    // Picture path through the SpriteLibrary; empty draws a plain rect of Color, and a picture
    // that cannot be loaded draws nothing.
    std::string Sprite;
    ImageType Type = ImageType::Simple;
    // Simple and filled images keep the sprite's proportions inside the rect, placed by the
    // rect's pivot.
    bool PreserveAspect = false;
    engine::FillMethod FillMethod = engine::FillMethod::Radial360;
    engine::FillOrigin FillOrigin = engine::FillOrigin::Bottom;
    bool FillClockwise = true;
    // The shown part of a filled image, 0..1.
    float FillAmount = 1.0f;

    // The sprite's asset, or null when there is none.
    const SpriteAsset* Asset() const;
    // Sizes the rect to the sprite's own size at the reference scale (100 canvas units per
    // world unit); does nothing without a sprite.
    void SetNativeSize();

    void Emit(UiDrawContext& context) override;

private:
    SpriteLookup sprite_;
    std::vector<glm::vec2> fill_;
};

}  // namespace engine
