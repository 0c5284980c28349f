#pragma once
#include <glm/vec4.hpp>

#include "engine/skeleton/bone.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/slot_data.h"

namespace engine {

// One slot of a Skeleton: the attachment it shows now and its tint.
class Slot {
public:
    // A slot on `bone` with the setup colour and no attachment.
    Slot(const SlotData& data, Bone& bone) : Color(data.Color), data_(&data), bone_(&bone) {}

    glm::vec4 Color;  // multiplied with the attachment's colour and the skeleton's colour
    const RegionAttachment* Attachment = nullptr;  // null = the slot shows nothing

    // The asset's slot, and the bone the attachment hangs on.
    const SlotData& Data() const { return *data_; }
    Bone& GetBone() const { return *bone_; }

private:
    const SlotData* data_;
    Bone* bone_;
};

}  // namespace engine
