#pragma once
// A readable JSON picture of a graph, for looking into save files:
//   {"root": {"ref": 1},
//    "objects": [{"id": 1, "class": "...", "library": "...", "members": {"x": 1.5, ...}},
//                {"id": 2, "array": "Single", "element": "Int32", "lengths": [3], "elements":
//                [...]}]}
// Each object reached from the root is listed once, numbered in the order it is reached, and
// referred to as {"ref": id}, so cycles and shared objects print plainly. Strings up to 64
// bytes stand where they are used; longer ones are listed as {"id": n, "string": "..."} and
// referred to, so a long string reached many times prints once. Numbers and booleans are JSON
// numbers and booleans (floats in their shortest form; NaN and infinities as "NaN",
// "Infinity", "-Infinity"); Char and Decimal values are strings; TimeSpan and DateTime are
// {"TimeSpan": ticks} and {"DateTime": raw}. Keys keep their stream order.
#include <nlohmann/json.hpp>

#include "engine/nrbf/graph.h"

namespace engine::nrbf {

// The JSON picture of the part of `graph` reachable from its root (null when it has no root).
// Strings are as stored; dump with error_handler_t::replace if the graph did not come from Read.
nlohmann::ordered_json ToJson(const Graph& graph);

}  // namespace engine::nrbf
