#pragma once
// The shape of a class as a class record states it: its name, its library and its members in
// stream order. Instances share their layout, so names are stored once per class.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/type_info.h"

namespace engine::nrbf {

// Index of a layout in its graph.
struct ClassId {
    std::uint32_t Index = 0;
    friend bool operator==(ClassId, ClassId) = default;
};

struct ClassLayout {
    std::string Name;
    std::string Library;  // empty for classes of the system library
    std::vector<std::string> MemberNames;
    // One type per member; empty when the class record gave no member types.
    std::vector<TypeInfo> MemberTypes;
    bool HasMemberTypes = true;

    // A typed layout from (name, type) pairs, in member order.
    static ClassLayout Typed(std::string name, std::string library,
                             std::vector<std::pair<std::string, TypeInfo>> members);

    // True for classes of the system library, which streams name without a library record.
    bool IsSystem() const { return Library.empty(); }
    // The position of the first member called `member`, if any.
    std::optional<std::size_t> IndexOf(std::string_view member) const;

    friend bool operator==(const ClassLayout& a, const ClassLayout& b) = default;
};

}  // namespace engine::nrbf
