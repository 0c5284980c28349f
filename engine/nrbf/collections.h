#pragma once
// Building and reading the collections save files are made of: generic lists (a system class
// with the members `_items`, `_size` and `_version`) and one-dimension arrays.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/result.h"

namespace engine::nrbf {

struct ListOptions {
    // Length of `_items`; by default the capacity a list reaches when its items are added one
    // by one (GrowthCapacity).
    std::optional<std::int32_t> Capacity;
    // The change counter `_version`; by default the number of items.
    std::optional<std::int32_t> Version;
};

// The capacity of a list after `count` items were added one by one to an empty one: 0, then
// 4, doubling whenever it is full.
std::int32_t GrowthCapacity(std::size_t count);

// Adds a generic list of `element` holding `items`, with `_items` as long as the capacity and
// filled after the items with nulls (or zeros for primitive elements). Throws
// std::invalid_argument when the capacity is smaller than the item count.
NodeRef AddList(Graph& graph, const TypeInfo& element, std::vector<Value> items,
                ListOptions options = {});

// The items of the list `list` refers to: the first `_size` entries of `_items`. The list is
// recognised by those two members, whatever its class is called; anything else is an Error.
// The span lives as long as the graph is not changed.
Result<std::span<const Value>> ListItems(const Graph& graph, Value list);

// The elements of the one-dimension array `array` refers to; an Error for anything else.
Result<std::span<const Value>> ArrayItems(const Graph& graph, Value array);

}  // namespace engine::nrbf
