#pragma once
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

#include "engine/skeleton/bone_data.h"

namespace engine {

class Skeleton;

// One bone of a Skeleton: its local pose (in the parent's space) and its world transform.
// "World" is the skeleton's space after the skeleton's own X, Y and scale: the space the mesh
// is built in. Carry it through the skeleton's scene node to reach the scene.
class Bone {
public:
    // A bone of `skeleton` in its setup pose; `parent` is null for a root bone.
    Bone(const BoneData& data, const Skeleton& skeleton, Bone* parent);

    // The asset's bone, and the parent (null for a root bone).
    const BoneData& Data() const { return *data_; }
    Bone* Parent() const { return parent_; }

    // Local pose, written by animations and by game code; read by UpdateWorldTransform.
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1, ShearX = 0, ShearY = 0;

    // Puts the local pose back to the asset's setup pose.
    void SetToSetupPose();

    // The local rotation shown since the last world update: Rotation, with IK applied.
    float AppliedRotation() const { return appliedRotation_; }

    // Computes the world transform from the local pose and the parent's world transform (the
    // parent must be up to date); the applied rotation becomes Rotation.
    void UpdateWorldTransform();

    // The bone's origin in world space, as of the last world update.
    glm::vec2 WorldPosition() const { return worldPosition_; }
    float WorldX() const { return worldPosition_.x; }
    float WorldY() const { return worldPosition_.y; }
    // Columns are the bone's x and y axes in world space (rotation, scale and shear together).
    const glm::mat2& WorldBasis() const { return world_; }
    // World angle of the bone's x axis (y axis), in degrees.
    float WorldRotationX() const;
    float WorldRotationY() const;
    // Length of the bone's x axis (y axis) in world space.
    float WorldScaleX() const;
    float WorldScaleY() const;

    // A point of the bone's space in world space, and back.
    glm::vec2 LocalToWorld(glm::vec2 local) const;
    glm::vec2 WorldToLocal(glm::vec2 world) const;
    // A direction given as an angle in degrees, from the bone's space to world space and back.
    float LocalToWorldRotation(float localDegrees) const;
    float WorldToLocalRotation(float worldDegrees) const;

    // A world point in the space the bone's X and Y live in: the parent's, or the skeleton's for
    // a root bone.
    glm::vec2 WorldToParent(glm::vec2 world) const;

private:
    friend class IkConstraint;
    friend class Skeleton;

    // Recomputes the world transform with `appliedRotation` in place of Rotation.
    void UpdateWorldTransform(float appliedRotation);

    const BoneData* data_;
    const Skeleton* skeleton_;
    Bone* parent_;
    float appliedRotation_ = 0;
    glm::mat2 world_{1.0f};
    glm::vec2 worldPosition_{0.0f};
};

}  // namespace engine
