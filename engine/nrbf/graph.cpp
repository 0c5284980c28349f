/*
 * Stores strings, instances and arrays as nodes in one growing list and class layouts in another,
 * and checks counts as they are added. The node methods append and return the new position as the
 * reference, so positions must stay fixed once handed out. Classes are shared instead: LayoutKey
 * turns a layout into text, and AddClass uses it to find an equal layout already held. AddInstance
 * and AddArray throw when counts do not agree, while DescribeValue copes with missing nodes and
 * classes so that it can word error messages.
 */
#include "engine/nrbf/graph.h"

#include <stdexcept>

namespace engine::nrbf {
namespace {

// A string that differs exactly when two layouts differ: every name is length-prefixed, and
// only the parts of a member type that its kind uses are included.
std::string LayoutKey(const ClassLayout& layout) {
    std::string key;
    // The length before each piece keeps boundaries clear: the names `a`, `bc` give `1:a2:bc`,
    // while `ab`, `c` give `2:ab1:c`.
    auto add = [&key](std::string_view piece) {
        key += std::to_string(piece.size());
        key += ':';
        key += piece;
    };
    add(layout.Name);
    add(layout.Library);
    // Tells a class without members whose types were given from one whose types were not; both
    // have empty type lists.
    key += layout.HasMemberTypes ? 'T' : 'U';
    add(std::to_string(layout.MemberNames.size()));
    add(std::to_string(layout.MemberTypes.size()));
    for (const std::string& name : layout.MemberNames) add(name);
    for (const TypeInfo& type : layout.MemberTypes) {
        key += char('0' + int(type.Kind));
        if (type.Kind == BinaryType::Primitive || type.Kind == BinaryType::PrimitiveArray) {
            key += char('A' + int(type.Primitive));
        }
        if (type.Kind == BinaryType::SystemClass || type.Kind == BinaryType::Class)
            add(type.ClassName);
        if (type.Kind == BinaryType::Class) add(type.Library);
    }
    return key;
}

}  // namespace

std::optional<std::uint32_t> ElementCount(const std::vector<std::int32_t>& lengths) {
    std::uint64_t count = 1;
    for (std::int32_t length : lengths) {
        if (length < 0) return std::nullopt;
        count *= std::uint64_t(length);
        // Checking after every factor keeps the 64-bit product from overflowing, since both
        // factors stay below 2^31. Lengths {65536, 65536} give 2^32 and are refused.
        if (count > 0x7fffffffu) return std::nullopt;
    }
    return std::uint32_t(count);
}

std::string DescribeValue(const Graph& graph, Value value) {
    if (value.IsNull()) return "null";
    if (value.IsPrimitive()) {
        std::string_view name = Name(value.Type());
        bool vowel = name[0] == 'I';
        return std::string(vowel ? "an " : "a ") + std::string(name);
    }
    NodeRef node = value.AsRef();
    if (!graph.Contains(node)) return "a reference to a missing node";
    if (graph.IsString(node)) return "a string";
    if (graph.IsArray(node)) return "an array";
    ClassId cls = graph.InstanceAt(node).Class;
    // Layout throws on an unknown class, so the index is tested first to let this function
    // describe a broken graph.
    if (cls.Index >= graph.ClassCount()) return "an instance of a missing class";
    return "an instance of " + graph.Layout(cls).Name;
}

ClassId Graph::AddClass(ClassLayout layout) {
    std::string key = LayoutKey(layout);
    if (auto found = classKeys_.find(key); found != classKeys_.end()) return found->second;
    ClassId id{std::uint32_t(classes_.size())};
    classes_.push_back(std::move(layout));
    classKeys_.emplace(std::move(key), id);
    return id;
}

const ClassLayout& Graph::Layout(ClassId id) const {
    return classes_.at(id.Index);
}

NodeRef Graph::AddString(std::string text) {
    nodes_.emplace_back(std::in_place_type<std::string>, std::move(text));
    return NodeRef{std::uint32_t(nodes_.size() - 1)};
}

Value Graph::AddDecimal(std::string digits) {
    return Value::Decimal(AddString(std::move(digits)));
}

NodeRef Graph::AddInstance(ClassId cls, std::vector<Value> members) {
    // Layout throws std::out_of_range for an unknown class before the count is compared. Only the
    // number of values is checked here, not their types.
    if (members.size() != Layout(cls).MemberNames.size()) {
        throw std::invalid_argument("instance of " + Layout(cls).Name + " needs " +
                                    std::to_string(Layout(cls).MemberNames.size()) +
                                    " members, got " + std::to_string(members.size()));
    }
    nodes_.emplace_back(std::in_place_type<Instance>, Instance{cls, std::move(members)});
    return NodeRef{std::uint32_t(nodes_.size() - 1)};
}

NodeRef Graph::AddArray(Array array) {
    std::size_t rank = array.Lengths.size();
    bool oneDimension =
        array.Shape != ArrayShape::Rectangular && array.Shape != ArrayShape::RectangularOffset;
    // Rank 0 has to be refused here, because ElementCount gives 1 for an empty list and an array
    // with one element would pass the later check.
    if (rank == 0 || rank > 32 || (oneDimension && rank != 1)) {
        throw std::invalid_argument("array of shape " + std::string(Name(array.Shape)) +
                                    " cannot have " + std::to_string(rank) + " dimensions");
    }
    // Shapes without lower bounds must leave the list empty; the others need one bound per
    // dimension.
    if (array.LowerBounds.size() != (HasLowerBounds(array.Shape) ? rank : 0)) {
        throw std::invalid_argument("array lower bounds do not match its shape");
    }
    std::optional<std::uint32_t> count = ElementCount(array.Lengths);
    if (!count || *count != array.Elements.size()) {
        throw std::invalid_argument("array dimensions do not match its element count");
    }
    nodes_.emplace_back(std::in_place_type<Array>, std::move(array));
    return NodeRef{std::uint32_t(nodes_.size() - 1)};
}

NodeRef Graph::AddSingleArray(TypeInfo element, std::vector<Value> elements) {
    std::int32_t length = std::int32_t(elements.size());
    return AddArray(
        Array{ArrayShape::Single, {length}, {}, std::move(element), std::move(elements)});
}

void Graph::SetRoot(NodeRef ref) {
    At(ref);
    root_ = ref;
}

}  // namespace engine::nrbf
