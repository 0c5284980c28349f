#pragma once
#include <string>
#include <vector>

namespace engine {

// Turns one bone, or a parent and its child, so that the chain's end reaches a target bone.
struct IkConstraintData {
    std::string Name;
    std::vector<int> Bones;  // one bone, or two where the second is a child of the first
    int Target = 0;
    float Mix = 1;             // 0 = the bones keep their pose, 1 = fully solved
    bool BendPositive = true;  // two bones: the joint bends counter-clockwise
};

}  // namespace engine
