/*
 * Builds each bone's world basis and origin from its local pose and its parent's result, then
 * answers conversions from those stored values. Parents must be updated before children, and a
 * changed pose shows in the conversions only after the next update.
 */
#include "engine/skeleton/bone.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/skeleton/skeleton.h"

namespace engine {

Bone::Bone(const BoneData& data, const Skeleton& skeleton, Bone* parent)
    : data_(&data), skeleton_(&skeleton), parent_(parent) {
    SetToSetupPose();
}

void Bone::SetToSetupPose() {
    X = data_->X;
    Y = data_->Y;
    Rotation = data_->Rotation;
    ScaleX = data_->ScaleX;
    ScaleY = data_->ScaleY;
    ShearX = data_->ShearX;
    ShearY = data_->ShearY;
}

void Bone::UpdateWorldTransform() {
    UpdateWorldTransform(Rotation);
}

// Rotation itself is left alone, so a corrected angle does not leak into the animated pose.
void Bone::UpdateWorldTransform(float appliedRotation) {
    appliedRotation_ = appliedRotation;
    const float rotationX = glm::radians(appliedRotation + ShearX);
    // The y axis starts 90 degrees from the x axis; unequal shears change the angle between them.
    const float rotationY = glm::radians(appliedRotation + 90 + ShearY);
    const glm::mat2 local{glm::cos(rotationX) * ScaleX, glm::sin(rotationX) * ScaleX,
                          glm::cos(rotationY) * ScaleY, glm::sin(rotationY) * ScaleY};
    // A root bone takes the skeleton's own placement in place of a parent.
    const glm::mat2 parentBasis = parent_ ? parent_->world_ : skeleton_->Basis();
    const glm::vec2 parentOrigin = parent_ ? parent_->worldPosition_ : skeleton_->Origin();
    world_ = parentBasis * local;
    worldPosition_ = parentBasis * glm::vec2(X, Y) + parentOrigin;
}

float Bone::WorldRotationX() const {
    return glm::degrees(std::atan2(world_[0].y, world_[0].x));
}

float Bone::WorldRotationY() const {
    return glm::degrees(std::atan2(world_[1].y, world_[1].x));
}

// A length is never negative, so a mirrored axis loses its sign here.
float Bone::WorldScaleX() const {
    return glm::length(world_[0]);
}

float Bone::WorldScaleY() const {
    return glm::length(world_[1]);
}

glm::vec2 Bone::LocalToWorld(glm::vec2 local) const {
    return world_ * local + worldPosition_;
}

// Needs a basis that can be inverted, so neither axis may be scaled to zero.
glm::vec2 Bone::WorldToLocal(glm::vec2 world) const {
    return glm::inverse(world_) * (world - worldPosition_);
}

// Sent through the basis as a vector because uneven scale bends angles: with no rotation and scale
// (2, 1), 45 degrees becomes about 26.6.
float Bone::LocalToWorldRotation(float localDegrees) const {
    const float r = glm::radians(localDegrees);
    const glm::vec2 direction = world_ * glm::vec2(glm::cos(r), glm::sin(r));
    return glm::degrees(std::atan2(direction.y, direction.x));
}

float Bone::WorldToLocalRotation(float worldDegrees) const {
    const float r = glm::radians(worldDegrees);
    const glm::vec2 direction = glm::inverse(world_) * glm::vec2(glm::cos(r), glm::sin(r));
    return glm::degrees(std::atan2(direction.y, direction.x));
}

glm::vec2 Bone::WorldToParent(glm::vec2 world) const {
    if (parent_) return parent_->WorldToLocal(world);
    return glm::inverse(skeleton_->Basis()) * (world - skeleton_->Origin());
}

}  // namespace engine
