/*
 * Resizes a sprite while holding its bottom edge still. Take records that edge, and Show and
 * AboveBottom measure from it.
 */
#include "game/props/liquids/liquid_shape.h"

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace game {

void LiquidShape::Take(engine::SpriteRenderer* sprite) {
    sprite_ = sprite;
    if (!sprite) return;
    sprite->Mode = engine::SpriteRenderer::DrawMode::Sliced;
    full_ = sprite->Size;
    // Half the height is taken off because the node sits at the picture's middle: at y = 1 and
    // height 2, the bottom is at 0.
    bottom_ = sprite->GetNode().LocalPosition() - glm::vec3(0, full_.y * 0.5f, 0);
}

void LiquidShape::Show(glm::vec2 size) {
    engine::SpriteRenderer* sprite = sprite_.Get();
    if (!sprite) return;
    // Negative sizes become 0, so Change may overshoot while emptying.
    sprite->Size = glm::max(size, glm::vec2(0.0f));
    sprite->GetNode().SetLocalPosition(bottom_ + glm::vec3(0, sprite->Size.y * 0.5f, 0));
}

glm::vec3 LiquidShape::AboveBottom(float height) const {
    const engine::SpriteRenderer* sprite = sprite_.Get();
    if (!sprite) return glm::vec3(0.0f);
    const engine::Node& node = sprite->GetNode();
    const glm::vec3 local = bottom_ + glm::vec3(0, height, 0);
    return node.Parent() ? node.Parent()->TransformPoint(local) : local;
}

engine::Sequence LiquidShape::Change(glm::vec2 start, glm::vec2 rate, float seconds,
                                     glm::vec2 end) {
    Show(start);
    glm::vec2 size = start;
    for (float t = 0; t < seconds && sprite_;) {
        co_await engine::NextFrame();
        // The sprite may have gone during the frame.
        if (!sprite_) co_return;
        const float dt = sprite_->GetNode().GetWorld().Time().DeltaTime;
        t += dt;
        size += rate * dt;
        Show(size);
    }
    // Frame times rarely add up to `seconds` exactly; this sets the precise end.
    Show(end);
}

}  // namespace game
