#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/bone_data.h"
#include "engine/skeleton/ik_constraint_data.h"
#include "engine/skeleton/name_map.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skin.h"
#include "engine/skeleton/slot_data.h"

namespace engine {

// A skeleton asset: everything that Skeleton instances share. Filled once by the loader (or a
// test), then IndexNames(), then only read, through a shared_ptr<const SkeletonData>.
class SkeletonData {
public:
    std::string Name;             // the file it was read from; names the asset in messages
    std::vector<BoneData> Bones;  // parents before children
    std::vector<SlotData> Slots;  // in setup draw order
    std::vector<std::shared_ptr<Skin>> Skins;
    std::vector<std::unique_ptr<RegionAttachment>> Attachments;  // owned here, used by skins
    std::vector<IkConstraintData> IkConstraints;                 // solved in this order
    std::vector<Animation> Animations;

    // Builds the name lookups; call once after filling the vectors.
    void IndexNames();

    // Index of the bone, slot or IK constraint with that name, or -1.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindIkConstraint(std::string_view name) const;

    // The skin or animation with that name, or null.
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    // The skin named "default", searched when the current skin lacks an attachment; may be null.
    const Skin* DefaultSkin() const { return defaultSkin_; }

private:
    NameMap<int> bones_, slots_, ikConstraints_, skins_, animations_;
    const Skin* defaultSkin_ = nullptr;
};

}  // namespace engine
