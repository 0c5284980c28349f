#pragma once
// Collider outlines for sprites, so a prop is touchable exactly where it is drawn: traced once
// per sprite from its picture, or the sprite's rectangle when there is no picture to trace.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/outline_cache.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class SpriteOutlines : public engine::WorldService {
public:
    explicit SpriteOutlines(engine::World& world) : world_(world) {}

    // Where pictures come from: the picture of a sprite path. While unset, outlines are the
    // sprites' rectangles.
    std::function<engine::PictureResult(const std::string& spritePath)> Pictures;

    // The paths of a polygon collider around the sprite `renderer` shows, in its node's units.
    // Empty when the renderer shows nothing.
    std::vector<std::vector<glm::vec2>> ColliderPaths(const engine::SpriteRenderer& renderer);

private:
    engine::World& world_;
    engine::OutlineCache cache_;
};

// Replaces the polygon colliders of the renderer's node by one around the picture it shows now,
// so a prop that changes its look stays touchable where it is drawn.
void RefitPolygonCollider(engine::SpriteRenderer& renderer);

}  // namespace game
