#pragma once
#include <string>

namespace engine {

// One bone of a skeleton asset in its setup pose. Positions are world units in the parent's
// space, angles degrees counter-clockwise, y up.
struct BoneData {
    std::string Name;
    int Index = 0;
    int Parent = -1;  // index of the parent bone, always lower than Index; -1 for a root bone
    float X = 0, Y = 0;
    float Rotation = 0;
    float ScaleX = 1, ScaleY = 1;
    float ShearX = 0, ShearY = 0;
    float Length = 0;  // along the bone's x axis; two-bone IK reaches with the child's length
};

}  // namespace engine
