#pragma once
// The tray's cloud puff: a little cloud that rises fast, shrinks and is gone in half a second.
// Puffs go up where a character joins or leaves the tray and where a page's characters appear.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class TrackFX : public engine::Component {
public:
    static constexpr float StartScale = 0.6f;
    static constexpr float ShrinkSpeed = 1.2f;  // scale lost per second
    static constexpr float RiseSpeed = 8;       // world units per second
    static constexpr float Lifetime = 0.5f;

    // The cloud pictures; each puff shows one of them, chosen at random.
    std::vector<std::string> Clouds;

    // Takes the sprite renderer, shows a random cloud at StartScale and starts Fade.
    void Start() override;

private:
    // Rises and shrinks every frame (the first at once) until Lifetime has passed, then goes.
    engine::Sequence Fade();

    engine::Handle<engine::SpriteRenderer> renderer_;
};

}  // namespace game
