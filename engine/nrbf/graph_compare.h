#pragma once
// Compares what two graphs hold, independent of how their nodes are numbered: after a write
// and a read the same save must come back, shared objects still shared and cycles intact.
#include <optional>
#include <string>

#include "engine/nrbf/graph.h"

namespace engine::nrbf {

// None when the parts of `a` and `b` reachable from their roots match node for node (same
// layouts, values, texts, array shapes, and the same pattern of shared nodes); otherwise a
// description of the first difference found.
std::optional<std::string> GraphDifference(const Graph& a, const Graph& b);

}  // namespace engine::nrbf
