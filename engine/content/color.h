#pragma once
// An RGBA colour with float channels from 0 to 1, as sprites, lights and skeleton tints use it.

namespace engine {

struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    bool operator==(const Color&) const = default;
};

}  // namespace engine
