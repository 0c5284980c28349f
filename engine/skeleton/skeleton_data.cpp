/*
 * Turns names into positions in the asset's vectors through hash maps. IndexNames must run after
 * the vectors are filled and before any search; the maps store positions, so adding, removing or
 * reordering items later makes them out of date.
 */
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

int Find(const NameMap<int>& names, std::string_view name) {
    const auto found = names.find(name);
    return found == names.end() ? -1 : found->second;
}

template <class Items, class NameOf>
void Index(NameMap<int>& names, const Items& items, NameOf nameOf) {
    names.clear();
    names.reserve(items.size());
    // emplace keeps an existing entry, so of two items with the same name the first is found.
    for (size_t i = 0; i < items.size(); ++i) names.emplace(nameOf(items[i]), int(i));
}

}  // namespace

void SkeletonData::IndexNames() {
    Index(bones_, Bones, [](const BoneData& b) { return b.Name; });
    Index(slots_, Slots, [](const SlotData& s) { return s.Name; });
    Index(ikConstraints_, IkConstraints, [](const IkConstraintData& c) { return c.Name; });
    Index(skins_, Skins, [](const std::shared_ptr<Skin>& s) { return s->Name(); });
    Index(animations_, Animations, [](const Animation& a) { return a.Name; });
    // Needs the skin names indexed above, so it comes last. The plain pointer stays valid because
    // Skins shares ownership of the skin.
    const int defaultIndex = Find(skins_, "default");
    defaultSkin_ = defaultIndex < 0 ? nullptr : Skins[size_t(defaultIndex)].get();
}

int SkeletonData::FindBone(std::string_view name) const {
    return Find(bones_, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return Find(slots_, name);
}

int SkeletonData::FindIkConstraint(std::string_view name) const {
    return Find(ikConstraints_, name);
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    const int index = Find(skins_, name);
    return index < 0 ? nullptr : Skins[size_t(index)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = Find(animations_, name);
    // Points into the vector, so it lasts only while Animations is not resized.
    return index < 0 ? nullptr : &Animations[size_t(index)];
}

}  // namespace engine
