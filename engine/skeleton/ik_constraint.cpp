/*
 * Turns one bone, or a parent and child, towards a target bone by working out angles and passing
 * them to UpdateWorldTransform. Apply reads world transforms, so they must be current before it
 * runs, and it refreshes the dependents last because they hang from bones that have just turned.
 * Rotation is only read here, as the start of each blend.
 */
#include "engine/skeleton/ik_constraint.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/skeleton/degrees.h"

namespace engine {
namespace {

// Wrapping the difference takes the short way: from 170 to -170 at mix 0.5, -340 wraps to 20 and
// the result is 180, not 0.
float Blend(float from, float to, float mix) {
    return from + WrapDegrees(to - from) * mix;
}

}  // namespace

IkConstraint::IkConstraint(const IkConstraintData& data, std::vector<Bone*> bones, Bone& target,
                           std::vector<Bone*> dependents)
    : Target(&target), data_(&data), bones_(std::move(bones)), dependents_(std::move(dependents)) {
    SetToSetupPose();
}

void IkConstraint::SetToSetupPose() {
    Mix = data_->Mix;
    BendPositive = data_->BendPositive;
}

void IkConstraint::Apply() {
    if (Mix <= 0 || Target == nullptr) return;
    if (bones_.size() == 1) {
        SolveOne(*bones_[0]);
    } else {
        SolveTwo(*bones_[0], *bones_[1]);
    }
    for (Bone* bone : dependents_) bone->UpdateWorldTransform(bone->AppliedRotation());
}

void IkConstraint::SolveOne(Bone& bone) {
    const glm::vec2 target = bone.WorldToParent(Target->WorldPosition());
    float angle = glm::degrees(std::atan2(target.y - bone.Y, target.x - bone.X));
    // A negative ScaleX makes the bone's x axis point backwards, so half a turn brings it back
    // onto the target.
    if (bone.ScaleX < 0) angle += 180;
    bone.UpdateWorldTransform(Blend(bone.Rotation, angle, Mix));
}

void IkConstraint::SolveTwo(Bone& parent, Bone& child) {
    // Work in the parent's parent space, with the parent's origin at (0, 0).
    const glm::vec2 target =
        parent.WorldToParent(Target->WorldPosition()) - glm::vec2(parent.X, parent.Y);
    const glm::vec2 toChild{child.X * parent.ScaleX, child.Y * parent.ScaleY};
    const float upper = glm::length(toChild);
    const float lower = child.Data().Length * std::abs(child.ScaleX * parent.ScaleX);
    // A chain with a near-zero part has no triangle to solve, and the division below would blow
    // up; the parent aims alone and the child just follows.
    if (upper * lower < 1e-6f) {
        SolveOne(parent);
        child.UpdateWorldTransform(child.AppliedRotation());
        return;
    }
    const float bend = BendPositive ? 1.0f : -1.0f;
    const float distanceSquared = glm::dot(target, target);
    // Law of cosines, with 0 meaning a straight joint: lengths 3 and 4 with the target at 5 give
    // (25 - 9 - 16) / 24 = 0, a joint of 90 degrees. The clamp keeps acos valid when the target is
    // too far (straight) or too near (folded).
    const float cosine = std::clamp(
        (distanceSquared - upper * upper - lower * lower) / (2 * upper * lower), -1.0f, 1.0f);
    const float joint = std::acos(cosine) * bend;
    const float reach = std::atan2(target.y, target.x) -
                        std::atan2(lower * std::sin(joint), upper + lower * std::cos(joint));
    // The child's origin need not lie on the parent's x axis, so its direction is taken off the
    // parent's angle and added back to the child's.
    const float childDirection = std::atan2(toChild.y, toChild.x);
    parent.UpdateWorldTransform(Blend(parent.Rotation, glm::degrees(reach - childDirection), Mix));
    child.UpdateWorldTransform(Blend(child.Rotation, glm::degrees(childDirection + joint), Mix));
}

}  // namespace engine
