/*
 * Stores attachments in one name map per slot index, growing the list of maps as higher slots are
 * filled. Merging goes through SetAttachment, so an added skin follows the same replacement rule
 * as a single entry.
 */
#include "engine/skeleton/skin.h"

namespace engine {

Skin::Skin(std::string name) : name_(std::move(name)) {}

void Skin::SetAttachment(int slot, std::string_view name, const RegionAttachment* attachment) {
    if (slot < 0) return;
    // Setting slot 5 in an empty skin makes six maps, the first five empty.
    if (size_t(slot) >= slots_.size()) slots_.resize(size_t(slot) + 1);
    auto& entries = slots_[size_t(slot)];
    if (auto found = entries.find(name); found != entries.end()) {
        found->second = attachment;
    } else {
        entries.emplace(std::string(name), attachment);
    }
}

const RegionAttachment* Skin::GetAttachment(int slot, std::string_view name) const {
    if (slot < 0 || size_t(slot) >= slots_.size()) return nullptr;
    const auto& entries = slots_[size_t(slot)];
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
}

bool Skin::Holds(int slot, const RegionAttachment* attachment) const {
    // The lookup uses the attachment's own Name, so an entry filed under a different name does not
    // match.
    return attachment != nullptr && GetAttachment(slot, attachment->Name) == attachment;
}

void Skin::AddSkin(const Skin& other) {
    other.ForEach([this](int slot, const std::string& name, const RegionAttachment* attachment) {
        SetAttachment(slot, name, attachment);
    });
}

size_t Skin::Size() const {
    size_t count = 0;
    for (const auto& entries : slots_) count += entries.size();
    return count;
}

}  // namespace engine
