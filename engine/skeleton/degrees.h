#pragma once
#include <cmath>

namespace engine {

// `degrees` brought into -180..180, so that a blend between two angles takes the short way.
inline float WrapDegrees(float degrees) {
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

}  // namespace engine
