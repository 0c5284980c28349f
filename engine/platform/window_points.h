#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Where a pointer stands in the game's screen: pixels of the drawn picture from the bottom-left,
// y up. SDL reports the mouse in window points (top-left origin); on a HiDPI screen a point
// covers several of the picture's pixels, so the position is scaled by pixels per point.
inline glm::vec2 WindowPointToScreen(glm::vec2 point, glm::ivec2 windowPoints, glm::ivec2 pixels) {
    const glm::vec2 scale = windowPoints.x > 0 && windowPoints.y > 0
                                ? glm::vec2(pixels) / glm::vec2(windowPoints)
                                : glm::vec2(1);
    return {point.x * scale.x, float(pixels.y) - point.y * scale.y};
}

}  // namespace engine
