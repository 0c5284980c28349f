#pragma once
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/bone.h"
#include "engine/skeleton/ik_constraint.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skin.h"
#include "engine/skeleton/slot.h"

namespace engine {

// One posable instance of a skeleton asset: bones, slots, IK constraints, the current skin and
// the draw order. Animations write local poses (AnimationState::Apply); UpdateWorldTransform
// turns them into world transforms; SkeletonMesh draws the result. Bones, slots and constraints
// live as long as the skeleton, so pointers to them stay valid; the skeleton itself does not
// move.
class Skeleton {
public:
    // A skeleton in its setup pose, without a skin (slots show their setup attachments from the
    // default skin), with world transforms up to date. `data` must not be null.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    // The asset this skeleton poses.
    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    // Placement of the skeleton's space: root bones sit in it. A negative scale mirrors.
    float X = 0, Y = 0, ScaleX = 1, ScaleY = 1;
    glm::vec4 Color{1.0f};  // tints every slot

    // The skeleton's own transform, in which root bones sit.
    glm::mat2 Basis() const { return glm::mat2(ScaleX, 0, 0, ScaleY); }
    glm::vec2 Origin() const { return {X, Y}; }

    // Bones (parents first), slots and IK constraints, in the asset's order.
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    std::vector<IkConstraint>& IkConstraints() { return ikConstraints_; }
    // Slots back to front; starts in the asset's slot order, and game code may reorder it.
    std::vector<Slot*>& DrawOrder() { return drawOrder_; }
    const std::vector<Slot*>& DrawOrder() const { return drawOrder_; }

    // The bone, slot or IK constraint with that name, or null.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    IkConstraint* FindIkConstraint(std::string_view name);

    // World transforms of every bone from the local poses, then the IK constraints in order.
    void UpdateWorldTransform();

    // Bones, IK constraints and slots back to the setup pose.
    void SetToSetupPose();
    // Local poses of the bones, and the mix and bend of the IK constraints, back to setup.
    void SetBonesToSetupPose();
    // Slot colours and setup attachments (through GetAttachment) back to setup, and the draw
    // order back to the asset's order.
    void SetSlotsToSetupPose();

    // The attachment with that name for the slot: from the current skin, else from the default
    // skin; null when neither has it or the slot is unknown.
    const RegionAttachment* GetAttachment(int slot, std::string_view name) const;
    const RegionAttachment* GetAttachment(std::string_view slotName, std::string_view name) const;

    // Shows the named attachment in the named slot; an empty name empties the slot. An unknown
    // slot or an attachment that GetAttachment cannot find is logged as an error and changes
    // nothing. Returns whether the slot changed as asked.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    // Replaces the current skin: the old skin's attachments leave the slots that show them, then
    // every slot whose setup attachment the new skin has shows it. Slots showing other
    // attachments keep them. Null removes the skin. The skin must be one of this asset's or made
    // from them (Skin::AddSkin).
    void SetSkin(std::shared_ptr<const Skin> skin);
    // The same with the asset's skin of that name; an unknown name is logged as an error and
    // changes nothing. Returns whether the skin was found.
    bool SetSkin(std::string_view name);
    // The current skin; null when none is set.
    const std::shared_ptr<const Skin>& GetSkin() const { return skin_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<IkConstraint> ikConstraints_;
    std::vector<Slot*> drawOrder_;
    std::shared_ptr<const Skin> skin_;
};

}  // namespace engine
