/*
 * Builds a class layout from member pairs by splitting them into two parallel lists, and finds a
 * member by a linear search that compares names exactly, including case.
 */
#include "engine/nrbf/class_layout.h"

namespace engine::nrbf {

ClassLayout ClassLayout::Typed(std::string name, std::string library,
                               std::vector<std::pair<std::string, TypeInfo>> members) {
    ClassLayout layout{std::move(name), std::move(library), {}, {}, true};
    layout.MemberNames.reserve(members.size());
    layout.MemberTypes.reserve(members.size());
    // Names and types are pushed together, so the same index fits both lists.
    for (auto& [memberName, type] : members) {
        layout.MemberNames.push_back(std::move(memberName));
        layout.MemberTypes.push_back(std::move(type));
    }
    return layout;
}

std::optional<std::size_t> ClassLayout::IndexOf(std::string_view member) const {
    for (std::size_t i = 0; i < MemberNames.size(); ++i) {
        if (MemberNames[i] == member) return i;
    }
    return std::nullopt;
}

}  // namespace engine::nrbf
