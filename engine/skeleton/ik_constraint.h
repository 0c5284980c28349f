#pragma once
#include <vector>

#include "engine/skeleton/bone.h"
#include "engine/skeleton/ik_constraint_data.h"

namespace engine {

// An IK constraint of a Skeleton. One bone is turned to point at the target; with two bones,
// parent and child are turned so that the child's tip (its Length along its x axis) reaches the
// target, bending at the child's origin; out of reach, the chain points straight at it. Mix
// blends between the animated rotations (0) and the solved ones (1). The solver assumes bones
// without shear and with the same scale along both axes, which is how characters are rigged.
class IkConstraint {
public:
    // `dependents` are the bones below the constrained ones, parents first, refreshed after
    // solving.
    IkConstraint(const IkConstraintData& data, std::vector<Bone*> bones, Bone& target,
                 std::vector<Bone*> dependents);

    // The asset's constraint, and the bones it turns (parent first).
    const IkConstraintData& Data() const { return *data_; }
    const std::vector<Bone*>& Bones() const { return bones_; }

    float Mix = 1;
    bool BendPositive = true;
    Bone* Target;

    // Puts Mix and BendPositive back to the asset's values.
    void SetToSetupPose();

    // Solves the constraint from the current world transforms and updates the world transforms
    // of the constrained bones and of every bone below them. Does nothing while Mix is 0.
    void Apply();

private:
    void SolveOne(Bone& bone);
    void SolveTwo(Bone& parent, Bone& child);

    const IkConstraintData* data_;
    std::vector<Bone*> bones_;
    std::vector<Bone*> dependents_;
};

}  // namespace engine
