#pragma once
// An orthographic camera looking down the z axis at the room. Screen positions are pixels from
// the bottom-left corner of the window, y up.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Camera : public Component {
public:
    // Half the height of the view in world units.
    float OrthographicSize = 5.4f;
    glm::vec4 BackgroundColor{0.75f, 0.89f, 0.95f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit() const;
    // Half the view's width and height in world units.
    glm::vec2 HalfExtents() const;
    // Screen pixels (bottom-left origin) of a world point; z is its distance in front of the
    // camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point seen at screen pixel (x, y) at distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
};

}  // namespace engine
