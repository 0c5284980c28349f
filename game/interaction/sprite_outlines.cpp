/*
 * Builds touch outlines for sprites and puts them on nodes as polygon colliders. ColliderPaths
 * tries the traced picture first, falls back to the sprite's rectangle, and mirrors the result
 * last, so a flip applies to both kinds. RefitPolygonCollider then swaps a node's old colliders
 * for one with those paths.
 */
#include "game/interaction/sprite_outlines.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_library.h"

namespace game {

std::vector<std::vector<glm::vec2>> SpriteOutlines::ColliderPaths(
    const engine::SpriteRenderer& renderer) {
    std::vector<std::vector<glm::vec2>> paths;
    const std::string& sprite = renderer.Sprite;
    if (sprite.empty()) return paths;
    if (Pictures) {
        const engine::PictureResult picture = Pictures(sprite);
        if (picture.Ok()) {
            const auto outline = cache_.Get(sprite, *picture.Value);
            for (const engine::OutlinePath& path : outline->ColliderPaths()) paths.push_back(path);
        } else {
            engine::Log::Warning("sprite '{}': no picture to outline ({}); its rectangle is used",
                                 sprite, picture.Error);
        }
    }
    // This also catches an unset picture source and a trace that gave no paths, not just a failed
    // load.
    if (paths.empty()) {
        const engine::SpriteAsset* asset = renderer.Asset();
        if (!asset) return paths;
        // The pivot becomes the origin: a pivot of (0.5, 0) and a size of 2 by 4 give lo (-1, 0)
        // and hi (1, 4).
        const glm::vec2 lo = -asset->Pivot * asset->WorldSize, hi = lo + asset->WorldSize;
        paths.push_back({{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}});
    }
    if (renderer.FlipX) {
        // The picture is drawn mirrored: so is its outline, kept counter-clockwise.
        for (auto& path : paths) {
            for (glm::vec2& p : path) p.x = -p.x;
            std::reverse(path.begin(), path.end());
        }
    }
    return paths;
}

void RefitPolygonCollider(engine::SpriteRenderer& renderer) {
    engine::Node& node = renderer.GetNode();
    std::vector<engine::PolygonCollider2D*> old;
    node.GetComponents(old);
    for (engine::PolygonCollider2D* collider : old) {
        // A collider already marked for destruction can still be listed, so a repeated refit skips
        // it.
        if (!collider->IsDestroying()) renderer.GetWorld().Destroy(collider);
    }
    auto* collider = node.AddComponent<engine::PolygonCollider2D>();
    collider->Paths = renderer.GetWorld().Service<SpriteOutlines>().ColliderPaths(renderer);
    collider->RefreshShape();
}

}  // namespace game
