/*
 * Builds and reads lists and arrays held as nodes of a Graph. AddList pads the items to the
 * capacity, adds the array, then the class, then the instance that refers to both. ListItems goes
 * the other way: it finds the members by name, checks the size and hands `_items` to ArrayItems. A
 * capacity that is too small throws when building, while problems when reading come back as an
 * Error.
 */
#include "engine/nrbf/collections.h"

#include <stdexcept>
#include <string>

#include "engine/nrbf/type_names.h"

namespace engine::nrbf {
namespace {

bool IsNode(const Graph& graph, Value value) {
    return value.IsRef() && graph.Contains(value.AsRef());
}

}  // namespace

// For 5 items the capacity goes from 4 to 8; for exactly 4 it stays 4.
std::int32_t GrowthCapacity(std::size_t count) {
    if (count == 0) return 0;
    std::size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return std::int32_t(capacity);
}

NodeRef AddList(Graph& graph, const TypeInfo& element, std::vector<Value> items,
                ListOptions options) {
    std::int32_t size = std::int32_t(items.size());
    std::int32_t capacity = options.Capacity.value_or(GrowthCapacity(items.size()));
    // Also refuses a negative capacity, such as -1 for an empty list, before resize casts it to an
    // unsigned size.
    if (capacity < size) {
        throw std::invalid_argument("a list of " + std::to_string(size) +
                                    " items cannot have capacity " + std::to_string(capacity));
    }
    Value tail;
    if (element.Kind == BinaryType::Primitive) {
        // A decimal is text held in a node, so its zero needs a node too; all padding slots share
        // that one.
        tail = element.Primitive == PrimitiveType::Decimal ? graph.AddDecimal("0")
                                                           : Value::FromBits(element.Primitive, 0);
    }
    items.resize(std::size_t(capacity), tail);
    NodeRef array = graph.AddSingleArray(element, std::move(items));
    // AddClass returns the existing id for an equal layout, so lists with equal layouts share one
    // class.
    ClassId cls =
        graph.AddClass(ClassLayout::Typed(ListClassName(element), "",
                                          {{"_items", ArrayTypeOf(element)},
                                           {"_size", TypeInfo::Of(PrimitiveType::Int32)},
                                           {"_version", TypeInfo::Of(PrimitiveType::Int32)}}));
    return graph.AddInstance(
        cls, {Value::Ref(array), Value::Int32(size), Value::Int32(options.Version.value_or(size))});
}

Result<std::span<const Value>> ListItems(const Graph& graph, Value list) {
    if (!IsNode(graph, list) || !graph.IsInstance(list.AsRef())) {
        return Error{"expected a list, found " + DescribeValue(graph, list), std::nullopt};
    }
    const Instance& instance = graph.InstanceAt(list.AsRef());
    const ClassLayout& layout = graph.Layout(instance.Class);
    std::optional<std::size_t> itemsAt = layout.IndexOf("_items");
    std::optional<std::size_t> sizeAt = layout.IndexOf("_size");
    if (!itemsAt || !sizeAt) {
        return Error{
            "expected a list, found " + DescribeValue(graph, list) + " without _items and _size",
            std::nullopt};
    }
    // AddInstance demands one value per member name, so a position in the layout also indexes
    // Members.
    Value size = instance.Members[*sizeAt];
    if (!size.Is(PrimitiveType::Int32)) {
        return Error{"the list's _size is " + DescribeValue(graph, size) + ", not an Int32",
                     std::nullopt};
    }
    Result<std::span<const Value>> items = ArrayItems(graph, instance.Members[*itemsAt]);
    if (!items) return Error{"the list's _items: " + items.Err().Message, std::nullopt};
    // The size may be smaller than the array but not larger: 5 with 8 elements gives the first 5,
    // while 9 is an Error.
    if (size.AsInt32() < 0 || std::size_t(size.AsInt32()) > items->size()) {
        return Error{"the list's _size " + std::to_string(size.AsInt32()) + " does not fit its " +
                         std::to_string(items->size()) + " _items",
                     std::nullopt};
    }
    return items->first(std::size_t(size.AsInt32()));
}

Result<std::span<const Value>> ArrayItems(const Graph& graph, Value array) {
    if (!IsNode(graph, array) || !graph.IsArray(array.AsRef())) {
        return Error{"expected an array, found " + DescribeValue(graph, array), std::nullopt};
    }
    const Array& held = graph.ArrayAt(array.AsRef());
    if (held.Lengths.size() != 1) {
        return Error{"expected a one-dimension array, found " +
                         std::to_string(held.Lengths.size()) + " dimensions",
                     std::nullopt};
    }
    return std::span<const Value>(held.Elements);
}

}  // namespace engine::nrbf
