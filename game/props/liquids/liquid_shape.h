#pragma once
// A drink, the water in a basin or a vat: a sliced sprite drawn at an adjustable size that rises
// from the bottom of its container. Filling grows it from nothing to its full size, emptying
// shrinks it back.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class LiquidShape {
public:
    // Takes the sprite as authored: its size is the full size, and the bottom of its picture
    // is where the liquid stands on.
    void Take(engine::SpriteRenderer* sprite);
    bool Ready() const { return bool(sprite_); }

    glm::vec2 FullSize() const { return full_; }
    glm::vec2 Size() const { return sprite_ ? sprite_->Size : glm::vec2(0.0f); }
    // Draws the liquid at `size`, its bottom kept where it stands.
    void Show(glm::vec2 size);
    // The world point `height` above the middle of the liquid's bottom.
    glm::vec3 AboveBottom(float height) const;
    engine::SpriteRenderer* Sprite() const { return sprite_.Get(); }

    // Grows (or shrinks) the drawn size by `rate` per second for `seconds`, then sets `end`.
    engine::Sequence Change(glm::vec2 start, glm::vec2 rate, float seconds, glm::vec2 end);

private:
    engine::Handle<engine::SpriteRenderer> sprite_;
    glm::vec3 bottom_{0.0f};  // local position of the bottom middle
    glm::vec2 full_{0.0f};
};

}  // namespace game
