#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/name_map.h"
#include "engine/skeleton/region_attachment.h"

namespace engine {

// A named set of attachments, each filed under a slot index and a name. Skins of an asset are
// read with it; the game makes combined skins at run time with AddSkin. A skin only points at
// attachments: they belong to the SkeletonData, which must outlive the skin's use.
class Skin {
public:
    // An empty skin.
    explicit Skin(std::string name);

    // The name it was made with.
    const std::string& Name() const { return name_; }

    // Files `attachment` under (slot, name), replacing what was there.
    void SetAttachment(int slot, std::string_view name, const RegionAttachment* attachment);

    // The attachment filed under (slot, name), or null.
    const RegionAttachment* GetAttachment(int slot, std::string_view name) const;

    // True when `attachment` is this skin's entry for `slot` (the same object, not a namesake).
    bool Holds(int slot, const RegionAttachment* attachment) const;

    // Adds every entry of `other`. Where both have an entry with the same slot and name, the one
    // of `other` wins: the skin added last takes precedence.
    void AddSkin(const Skin& other);

    // Number of entries.
    size_t Size() const;

    // Calls visit(slot, name, attachment) for every entry, in slot order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t slot = 0; slot < slots_.size(); ++slot) {
            for (const auto& [name, attachment] : slots_[slot]) visit(int(slot), name, attachment);
        }
    }

private:
    std::string name_;
    std::vector<NameMap<const RegionAttachment*>> slots_;  // by slot index
};

}  // namespace engine
