/*
 * Converts points between screen pixels and the game world through the main camera; when there is
 * no camera, x and y come back unconverted.
 */
#include "game/core/screen_position.h"

#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "game/core/global_parameter_helpers.h"

namespace game {

glm::vec3 ScreenPosToGamePos(engine::World& world, const glm::vec3& screen) {
    const float depth = float(GameTunables::Depth);
    engine::Camera* camera = world.Service<engine::RenderWorld>().MainCamera();
    if (!camera) return {screen.x, screen.y, depth};
    glm::vec3 p = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    // Pins z to exactly the depth asked for, so converted points share one plane.
    p.z = depth;
    return p;
}

glm::vec3 GamePosToScreenPos(engine::World& world, const glm::vec3& worldPos) {
    engine::Camera* camera = world.Service<engine::RenderWorld>().MainCamera();
    return camera ? camera->WorldToScreenPoint(worldPos) : worldPos;
}

}  // namespace game
