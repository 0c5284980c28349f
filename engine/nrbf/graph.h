#pragma once
// A decoded save stream, or one being built for writing: a table of class layouts and a table
// of nodes (strings, class instances, arrays) that refer to one another through values. Nodes
// may refer to each other in cycles; nothing here follows references recursively.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/nrbf/class_layout.h"
#include "engine/nrbf/type_info.h"
#include "engine/nrbf/value.h"

namespace engine::nrbf {

struct Instance {
    ClassId Class;
    std::vector<Value> Members;  // one per member of the layout, in layout order
};

struct Array {
    ArrayShape Shape = ArrayShape::Single;
    std::vector<std::int32_t> Lengths;      // one per dimension
    std::vector<std::int32_t> LowerBounds;  // one per dimension for the offset shapes, else empty
    TypeInfo Element;
    std::vector<Value> Elements;  // every element, last dimension fastest
};

using Node = std::variant<std::string, Instance, Array>;

class Graph {
public:
    // Adds a layout, or returns the id of an equal one already added, so that instances of one
    // class share one layout (and the writer writes its metadata once).
    ClassId AddClass(ClassLayout layout);
    // The layout `id` names; throws std::out_of_range for an id of another graph.
    const ClassLayout& Layout(ClassId id) const;
    // The number of layouts; ids run from 0 to ClassCount() - 1.
    std::size_t ClassCount() const { return classes_.size(); }

    // Adds a string node.
    NodeRef AddString(std::string text);
    // Adds a Decimal value whose digits ("-12.50") are kept in a new string node.
    Value AddDecimal(std::string digits);
    // Adds an instance of `cls` with one value per member, in layout order; throws
    // std::invalid_argument when the count differs from the layout's.
    NodeRef AddInstance(ClassId cls, std::vector<Value> members);
    // Adds an array; throws std::invalid_argument when its dimensions, bounds and element count
    // do not agree (one dimension for the single and jagged shapes, at most 32, none negative).
    NodeRef AddArray(Array array);
    // Adds a one-dimension, zero-based array of `element` values.
    NodeRef AddSingleArray(TypeInfo element, std::vector<Value> elements);

    // The number of nodes; refs run from 0 to NodeCount() - 1. References returned by the
    // accessors below stay valid until the next Add.
    std::size_t NodeCount() const { return nodes_.size(); }
    // True when `ref` names a node of this graph.
    bool Contains(NodeRef ref) const { return ref.Index < nodes_.size(); }
    // The node `ref` names; throws std::out_of_range for a ref of another graph.
    const Node& At(NodeRef ref) const { return nodes_.at(ref.Index); }
    Node& At(NodeRef ref) { return nodes_.at(ref.Index); }
    // The kind of node `ref` names; each throws std::out_of_range for a ref of another graph.
    bool IsString(NodeRef ref) const { return At(ref).index() == 0; }
    bool IsInstance(NodeRef ref) const { return At(ref).index() == 1; }
    bool IsArray(NodeRef ref) const { return At(ref).index() == 2; }
    // Typed access; each throws std::bad_variant_access when the node is of another kind.
    std::string_view StringAt(NodeRef ref) const { return std::get<std::string>(At(ref)); }
    const Instance& InstanceAt(NodeRef ref) const { return std::get<Instance>(At(ref)); }
    Instance& InstanceAt(NodeRef ref) { return std::get<Instance>(At(ref)); }
    const Array& ArrayAt(NodeRef ref) const { return std::get<Array>(At(ref)); }
    Array& ArrayAt(NodeRef ref) { return std::get<Array>(At(ref)); }

    // The object the stream is about; none until set.
    std::optional<NodeRef> Root() const { return root_; }
    // Sets the root; throws std::out_of_range for a ref of another graph.
    void SetRoot(NodeRef ref);

    // Makes room for `nodes` more nodes.
    void Reserve(std::size_t nodes) { nodes_.reserve(nodes_.size() + nodes); }

private:
    std::vector<ClassLayout> classes_;
    std::unordered_map<std::string, ClassId> classKeys_;  // layout key -> id, for AddClass
    std::vector<Node> nodes_;
    std::optional<NodeRef> root_;
};

// "null", "an Int32", "a string", "an instance of CharacterData", "an array", for messages.
std::string DescribeValue(const Graph& graph, Value value);

// The number of elements the dimensions call for, or none when it overflows 32 bits or a
// dimension is negative.
std::optional<std::uint32_t> ElementCount(const std::vector<std::int32_t>& lengths);

}  // namespace engine::nrbf
