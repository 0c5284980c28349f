/*
 * Places a picture's four corners in bone space by scaling, turning and then moving them, so that
 * the trigonometry is done once per change.
 */
#include "engine/skeleton/region_attachment.h"

#include <glm/trigonometric.hpp>

namespace engine {

void RegionAttachment::UpdateCorners() {
    const float halfWidth = Width * ScaleX * 0.5f;
    const float halfHeight = Height * ScaleY * 0.5f;
    const float cosine = glm::cos(glm::radians(Rotation));
    const float sine = glm::sin(glm::radians(Rotation));
    const glm::vec2 offsets[4] = {{-halfWidth, -halfHeight},
                                  {halfWidth, -halfHeight},
                                  {halfWidth, halfHeight},
                                  {-halfWidth, halfHeight}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 o = offsets[i];
        // Turns the offset about the centre before adding X and Y: at 90 degrees, (2, 1) becomes
        // (-1, 2).
        Corners[i] = {X + o.x * cosine - o.y * sine, Y + o.x * sine + o.y * cosine};
    }
}

}  // namespace engine
