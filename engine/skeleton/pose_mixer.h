#pragma once
#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

// Blends animations into a skeleton's pose one layer (track) at a time. Within a layer, each
// animation added has a weight (its share of a cross-fade; the weights of a layer add up to at
// most 1). Committing moves every property that the layer keys from its base towards the
// weighted blend of the keyed values, by alpha × the keyed weight; properties nobody keys are
// left alone, so game code may pose them. The base is the setup pose for the bottom layer and
// the pose left by the layers below for the others. Rotations blend the short way round; a
// slot's attachment follows the heaviest animation keying it once the keying animations hold
// at least half of the layer (alpha × weight ≥ 0.5).
class PoseMixer {
public:
    // Starts a layer for `skeleton`; `bottom` chooses the setup pose as the base.
    void Begin(Skeleton& skeleton, bool bottom);

    // Adds `animation` posed at `time` with `weight` (0..1). With weight 0 it still claims the
    // properties it keys, which then go to their base: how a finished fade-out lets go.
    void Add(const Animation& animation, float time, float weight);

    // Writes the layer into the skeleton's local poses and slots.
    void Commit(float alpha);

private:
    struct Property {
        bool Keyed = false;   // some animation of the layer keys it, perhaps with weight 0
        float Weight = 0;     // sum of the weights of the animations keying it
        glm::vec4 Sum{0.0f};  // sum of weight × value
    };
    struct BoneLayer {
        Property Rotation, Translation, Scale;
        float RotationReference = 0;  // first keyed angle; the others are taken near it
    };
    struct SlotLayer {
        Property Color;
        float AttachmentWeight = 0;  // sum of the weights keying the attachment
        float HeaviestWeight = 0;
        const std::string* Attachment = nullptr;  // from the heaviest keying animation
    };

    Skeleton* skeleton_ = nullptr;
    bool bottom_ = false;
    std::vector<BoneLayer> bones_;
    std::vector<SlotLayer> slots_;
};

}  // namespace engine
