#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {

// A picture placed on a bone: a Width × Height rectangle centred on (X, Y) in the bone's space,
// turned by Rotation and scaled. Attachments belong to their SkeletonData; skins and slots only
// point at them.
struct RegionAttachment {
    std::string Name;
    std::string Picture;  // content path of the picture drawn in the rectangle
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
    float Width = 0, Height = 0;  // world units
    glm::vec4 Color{1.0f};

    // Corners in the bone's space: bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec2, 4> Corners{};

    // Recomputes Corners from the fields above; call after changing them.
    void UpdateCorners();
};

}  // namespace engine
