/*
 * Drives both the sprite's alpha and the node's height from the sine of one phase angle, so glow
 * and bob cannot drift apart.
 */
#include "game/props/effects/fade_spirit.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void FadeSpirit::Update() {
    Phase = std::fmod(Phase + TurnSpeed * GetWorld().Time().DeltaTime, 360.0f);
    const float wave = std::sin(glm::radians(Phase));
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        sprite->Color = {1, 1, 1, wave + 1};
    // Replaces the whole local position, so the node bobs about its parent's origin.
    GetNode().SetLocalPosition({0, Rise * wave, 0});
}

namespace {
const bool registered = engine::RegisterComponent<FadeSpirit>("FadeSpirit", [](auto&) {});
}  // namespace

}  // namespace game
