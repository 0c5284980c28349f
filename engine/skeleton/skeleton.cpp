/*
 * Builds a posable skeleton from shared asset data and keeps its bones, slots, constraints and
 * skin working together. Slots, constraints and the draw order hold pointers into the skeleton's
 * own vectors, so those must not grow or be reordered after construction. Changing a pose and
 * computing world transforms are separate steps: the reset methods change local state only, and
 * UpdateWorldTransform must follow before the result shows. Attachments are looked up by slot
 * index and name, in the current skin first and then in the default one.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// True when `bone` is `ancestor` or lies below it.
bool IsWithin(const Bone& bone, const Bone& ancestor) {
    for (const Bone* b = &bone; b != nullptr; b = b->Parent()) {
        if (b == &ancestor) return true;
    }
    return false;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Reserving up front keeps the addresses fixed while the vector fills, as children, slots and
    // constraints point at its elements.
    bones_.reserve(data_->Bones.size());
    for (const BoneData& boneData : data_->Bones) {
        // The parent must already be built, which holds because the asset lists parents before
        // children.
        Bone* parent = boneData.Parent < 0 ? nullptr : &bones_[size_t(boneData.Parent)];
        bones_.emplace_back(boneData, *this, parent);
    }
    slots_.reserve(data_->Slots.size());
    for (const SlotData& slotData : data_->Slots) {
        slots_.emplace_back(slotData, bones_[size_t(slotData.Bone)]);
    }
    ikConstraints_.reserve(data_->IkConstraints.size());
    for (const IkConstraintData& ikData : data_->IkConstraints) {
        std::vector<Bone*> constrained;
        for (int index : ikData.Bones) constrained.push_back(&bones_[size_t(index)]);
        std::vector<Bone*> dependents;
        // Going through bones_ in order leaves the dependents parents first, as the constraint
        // needs.
        for (Bone& bone : bones_) {
            const bool isConstrained =
                std::find(constrained.begin(), constrained.end(), &bone) != constrained.end();
            // Everything below the first constrained bone is covered, including branches that do
            // not pass through the second. The list of constrained bones must not be empty.
            if (!isConstrained && IsWithin(bone, *constrained.front())) dependents.push_back(&bone);
        }
        ikConstraints_.emplace_back(ikData, std::move(constrained), bones_[size_t(ikData.Target)],
                                    std::move(dependents));
    }
    // Also fills the draw order for the first time; no skin is set yet, so attachments come from
    // the default skin.
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    // The asset's index fits here too, because the constructor builds the bones in the same order.
    const int index = data_->FindBone(name);
    return index < 0 ? nullptr : &bones_[size_t(index)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = data_->FindSlot(name);
    return index < 0 ? nullptr : &slots_[size_t(index)];
}

IkConstraint* Skeleton::FindIkConstraint(std::string_view name) {
    const int index = data_->FindIkConstraint(name);
    return index < 0 ? nullptr : &ikConstraints_[size_t(index)];
}

void Skeleton::UpdateWorldTransform() {
    // Bones come first because the constraints read world transforms; each constraint then sees
    // what the earlier ones did.
    for (Bone& bone : bones_) bone.UpdateWorldTransform();
    for (IkConstraint& constraint : ikConstraints_) constraint.Apply();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) bone.SetToSetupPose();
    // Constraints are reset with the bones because their mix and bend are part of the pose.
    for (IkConstraint& constraint : ikConstraints_) constraint.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    drawOrder_.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        drawOrder_.push_back(&slot);
        slot.Color = slot.Data().Color;
        const std::string& setup = slot.Data().Attachment;
        slot.Attachment = setup.empty() ? nullptr : GetAttachment(int(i), setup);
    }
}

const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (skin_) {
        // A skin that lacks the name does not end the search, so a skin may replace just some
        // attachments.
        if (const RegionAttachment* found = skin_->GetAttachment(slot, name)) return found;
    }
    const Skin* fallback = data_->DefaultSkin();
    return fallback ? fallback->GetAttachment(slot, name) : nullptr;
}

const RegionAttachment* Skeleton::GetAttachment(std::string_view slotName,
                                                std::string_view name) const {
    const int slot = data_->FindSlot(slotName);
    return slot < 0 ? nullptr : GetAttachment(slot, name);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (slot == nullptr) {
        Log::Error("skeleton {}: no slot \"{}\"", data_->Name, slotName);
        return false;
    }
    if (attachmentName.empty()) {
        slot->Attachment = nullptr;
        return true;
    }
    // The index is needed because skins keep attachments per slot, so the same name may stand for
    // different pictures in different slots.
    const RegionAttachment* attachment = GetAttachment(slot->Data().Index, attachmentName);
    if (attachment == nullptr) {
        Log::Error("skeleton {}: no attachment \"{}\" for slot \"{}\"", data_->Name, attachmentName,
                   slotName);
        return false;
    }
    slot->Attachment = attachment;
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    // Must run before skin_ is replaced, as the old skin is asked which of the shown attachments
    // are its own.
    if (skin_) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (skin_->Holds(int(i), slots_[i].Attachment)) slots_[i].Attachment = nullptr;
        }
    }
    skin_ = std::move(skin);
    if (!skin_) return;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const std::string& setup = slots_[i].Data().Attachment;
        if (setup.empty()) continue;
        // Asks the new skin alone, so a slot whose setup attachment it lacks keeps its current
        // state.
        if (const RegionAttachment* found = skin_->GetAttachment(int(i), setup)) {
            slots_[i].Attachment = found;
        }
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    // An unknown name returns before the current skin is touched; passing null on would remove it.
    std::shared_ptr<const Skin> skin = data_->FindSkin(name);
    if (!skin) {
        Log::Error("skeleton {}: no skin \"{}\"", data_->Name, name);
        return false;
    }
    SetSkin(std::move(skin));
    return true;
}

}  // namespace engine
