#pragma once
// Where a collider stands in the room: an affine map from the collider's local coordinates to
// world coordinates. Any 2x2 part is allowed (rotation, non-uniform and negative scale, and the
// shear that a rotated parent with a stretched child produces).
#include <glm/mat2x2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct Transform2D {
    // Columns are the images of the local x and y axes.
    glm::mat2 Linear{1.0f};
    glm::vec2 Translation{0.0f};

    // Scale first, then rotate counter-clockwise by angleDegrees, then move to position: the
    // order in which a node applies its own transform. Multiples of 90 degrees are exact.
    static Transform2D FromPositionAngleScale(glm::vec2 position, float angleDegrees = 0.0f,
                                              glm::vec2 scale = glm::vec2(1.0f));

    // The x and y part of a 3D world matrix (a node's local-to-world matrix); depth is dropped.
    static Transform2D FromMatrix(const glm::mat4& world);

    // Maps a local point to the world.
    glm::vec2 Apply(glm::vec2 local) const { return Linear * local + Translation; }

    // The longer of the two local axes once mapped: how much a circle's radius grows.
    float MaxAxisScale() const;

    // Negative when the transform flips (mirrors) the shape; zero when it flattens it.
    float Determinant() const;

    // True when every entry is a finite number.
    bool IsFinite() const;
};

}  // namespace engine
