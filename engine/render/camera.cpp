/*
 * Converts between world units and window pixels from the node's position and the viewport size
 * held by the RenderWorld service, where a camera is listed while enabled. Both directions use the
 * same PixelsPerUnit for x and y, so one undoes the other.
 */
#include "engine/render/camera.h"
#include "engine/content/registry.h"

#include "engine/core/node.h"
#include "engine/render/render_world.h"

namespace engine {

void Camera::OnEnable() {
    GetWorld().Service<RenderWorld>().Add(*this);
}
void Camera::OnDisable() {
    GetWorld().Service<RenderWorld>().Remove(*this);
}

float Camera::PixelsPerUnit() const {
    // The view is twice OrthographicSize high: 1080 pixels at 5.4 give 1080 / 10.8 = 100 pixels
    // per unit.
    return float(GetWorld().Service<RenderWorld>().ViewportSize().y) / (2.0f * OrthographicSize);
}

glm::vec2 Camera::HalfExtents() const {
    const glm::ivec2 size = GetWorld().Service<RenderWorld>().ViewportSize();
    // The height is fixed and the width follows the aspect ratio: 1920 by 1080 at 5.4 gives 9.6
    // and 5.4.
    return {OrthographicSize * float(size.x) / float(size.y), OrthographicSize};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 eye = GetNode().WorldPosition();
    const glm::vec2 half = glm::vec2(GetWorld().Service<RenderWorld>().ViewportSize()) * 0.5f;
    const float ppu = PixelsPerUnit();
    return {(world.x - eye.x) * ppu + half.x, (world.y - eye.y) * ppu + half.y, world.z - eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec3 eye = GetNode().WorldPosition();
    const glm::vec2 half = glm::vec2(GetWorld().Service<RenderWorld>().ViewportSize()) * 0.5f;
    const float ppu = PixelsPerUnit();
    return {eye.x + (screen.x - half.x) / ppu, eye.y + (screen.y - half.y) / ppu, eye.z + screen.z};
}

namespace {
const bool registered = RegisterComponent<Camera>("Camera", [](auto& type) {
    type.Field("OrthographicSize", &Camera::OrthographicSize)
        .Field("BackgroundColor", &Camera::BackgroundColor);
});
}  // namespace

}  // namespace engine
