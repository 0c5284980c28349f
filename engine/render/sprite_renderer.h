#pragma once
// Draws one sprite at its node: simple, nine-sliced or tiled, with a tint and flips.
#include <string>

#include "engine/render/render_world.h"
#include "engine/render/sprite_library.h"

namespace engine {

struct SpriteAsset;
struct SpriteTile;

class SpriteRenderer : public Renderer2D {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    // Picture path, e.g. "art/longscene/sky.svg"; empty draws nothing.
    std::string Sprite;
    glm::vec4 Color{1.0f};
    bool FlipX = false;
    bool FlipY = false;
    DrawMode Mode = DrawMode::Simple;
    // Size in world units when sliced or tiled.
    glm::vec2 Size{1.0f};

    // The sprite's asset, or null while there is none.
    const SpriteAsset* Asset() const;

    bool WorldBounds(glm::vec2& min, glm::vec2& max) const override;
    // The world-space bounds of one tile of `asset` (its tiled sprite) as drawn here.
    void TileWorldBounds(const SpriteAsset& asset, const SpriteTile& tile, glm::vec2& min,
                         glm::vec2& max) const;
    void Emit(const DrawContext& context) const override;

private:
    glm::vec2 LocalSize(const SpriteAsset& asset) const;
    // The local rectangle tile `tile` of `asset` covers.
    void TileRect(const SpriteAsset& asset, const SpriteTile& tile, glm::vec2& lo,
                  glm::vec2& hi) const;
    SpriteLookup sprite_;
};

}  // namespace engine
