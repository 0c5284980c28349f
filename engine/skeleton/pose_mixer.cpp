/*
 * Gathers weighted sums of keyed values for one layer, then moves the skeleton's pose towards
 * their averages. Begin clears the sums and must come first, Add runs once per animation, and
 * Commit writes the result. Layers go bottom first, since the later ones start from the pose
 * already in the skeleton. Only local poses and slots are written, so world transforms need
 * updating afterwards.
 */
#include "engine/skeleton/pose_mixer.h"

#include <algorithm>

#include "engine/skeleton/degrees.h"

namespace engine {
namespace {

void Accumulate(float weight, glm::vec4 value, auto& property) {
    property.Keyed = true;
    property.Weight += weight;
    property.Sum += weight * value;
}

// Where a property ends up: from `base` towards its blended value by alpha × its weight.
glm::vec4 Resolve(const auto& property, glm::vec4 base, float alpha) {
    // Keyed with no weight means back to the base, and also avoids dividing by zero.
    if (property.Weight <= 0) return base;
    const glm::vec4 blended = property.Sum / property.Weight;
    // Base 10 with 20 at weight 0.5 and 40 at weight 0.25 has a sum of 20 and an average of 26.67;
    // at alpha 1 it moves 0.75 of the way, to 22.5. The missing quarter stays with the base.
    return base + (blended - base) * (alpha * property.Weight);
}

}  // namespace

void PoseMixer::Begin(Skeleton& skeleton, bool bottom) {
    skeleton_ = &skeleton;
    bottom_ = bottom;
    // Fresh layers drop everything the previous layer gathered; one entry per bone lets timelines
    // index them directly.
    bones_.assign(skeleton.Bones().size(), BoneLayer{});
    slots_.assign(skeleton.Slots().size(), SlotLayer{});
}

void PoseMixer::Add(const Animation& animation, float time, float weight) {
    weight = std::max(0.0f, weight);
    for (const BoneTimeline& timeline : animation.BoneTimelines) {
        BoneLayer& layer = bones_[size_t(timeline.Bone)];
        const glm::vec2 value = timeline.Evaluate(time);
        switch (timeline.Property) {
            case BoneProperty::Rotate: {
                // Angles are averaged as plain numbers, so they must lie on the same turn. After a
                // first angle of 170, -170 is taken as 190 and an even mix gives 180 instead of 0.
                if (!layer.Rotation.Keyed) layer.RotationReference = value.x;
                const float near =
                    layer.RotationReference + WrapDegrees(value.x - layer.RotationReference);
                Accumulate(weight, glm::vec4(near, 0, 0, 0), layer.Rotation);
                break;
            }
            case BoneProperty::Translate:
                Accumulate(weight, glm::vec4(value, 0, 0), layer.Translation);
                break;
            case BoneProperty::Scale:
                Accumulate(weight, glm::vec4(value, 0, 0), layer.Scale);
                break;
        }
    }
    for (const SlotColorTimeline& timeline : animation.ColorTimelines) {
        Accumulate(weight, timeline.Evaluate(time), slots_[size_t(timeline.Slot)].Color);
    }
    for (const SlotAttachmentTimeline& timeline : animation.AttachmentTimelines) {
        const std::string* name = timeline.NameAt(time);
        // No name at this time means no claim on the slot, unlike an empty name, which asks for an
        // empty slot.
        if (name == nullptr) continue;
        SlotLayer& layer = slots_[size_t(timeline.Slot)];
        layer.AttachmentWeight += weight;
        // On equal weights the animation added first wins. Weight 0 never gets in, so Attachment
        // stays null if nothing heavier keys the slot. The name is kept as a pointer and must last
        // until Commit.
        if (weight > layer.HeaviestWeight) {
            layer.HeaviestWeight = weight;
            layer.Attachment = name;
        }
    }
}

void PoseMixer::Commit(float alpha) {
    // At alpha 0 even keyed properties stay as they are, without going to their base.
    if (alpha <= 0) return;
    std::vector<Bone>& bones = skeleton_->Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneLayer& layer = bones_[i];
        Bone& bone = bones[i];
        const BoneData& setup = bone.Data();
        if (layer.Rotation.Keyed) {
            // Rotation does not use Resolve because its difference has to be wrapped: from 350
            // towards 10 at share 0.5 it goes to 360, not back to 180.
            const float base = bottom_ ? setup.Rotation : bone.Rotation;
            const float share = alpha * layer.Rotation.Weight;
            const float blended = share > 0 ? layer.Rotation.Sum.x / layer.Rotation.Weight : base;
            // Full cover writes the keyed angle itself, so game code reads what was keyed.
            bone.Rotation = share >= 0.9999f ? blended : base + WrapDegrees(blended - base) * share;
        }
        if (layer.Translation.Keyed) {
            const glm::vec4 base =
                bottom_ ? glm::vec4(setup.X, setup.Y, 0, 0) : glm::vec4(bone.X, bone.Y, 0, 0);
            const glm::vec4 value = Resolve(layer.Translation, base, alpha);
            bone.X = value.x;
            bone.Y = value.y;
        }
        if (layer.Scale.Keyed) {
            const glm::vec4 base = bottom_ ? glm::vec4(setup.ScaleX, setup.ScaleY, 0, 0)
                                           : glm::vec4(bone.ScaleX, bone.ScaleY, 0, 0);
            const glm::vec4 value = Resolve(layer.Scale, base, alpha);
            bone.ScaleX = value.x;
            bone.ScaleY = value.y;
        }
    }
    std::vector<Slot>& slots = skeleton_->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotLayer& layer = slots_[i];
        Slot& slot = slots[i];
        if (layer.Color.Keyed) {
            const glm::vec4 base = bottom_ ? slot.Data().Color : slot.Color;
            slot.Color = Resolve(layer.Color, base, alpha);
        }
        // Attachments cannot be blended, so they switch at half cover; below that the slot keeps
        // what it shows.
        if (layer.Attachment != nullptr && alpha * layer.AttachmentWeight >= 0.5f) {
            const std::string& name = *layer.Attachment;
            // Skips the lookup when the slot already shows an attachment of that name.
            const bool showsIt = name.empty() ? slot.Attachment == nullptr
                                              : slot.Attachment && slot.Attachment->Name == name;
            if (!showsIt) {
                slot.Attachment = name.empty() ? nullptr : skeleton_->GetAttachment(int(i), name);
            }
        }
    }
}

}  // namespace engine
