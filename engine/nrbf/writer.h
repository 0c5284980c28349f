#pragma once
// Encodes a graph as one save stream, laid out as the standard writer of the format lays it
// out, so files written here read like the shipped ones:
// - the header (root object id 1, header id -1, version 1.0), the records, the end record;
// - objects in the order they are first reached from the root, breadth first: a class
//   instance or array reached from a member or element is written as a reference and
//   follows later, once, however often it is reached (cycles included);
// - a string is written in place the first time its node is reached and referred to after;
// - a class's first instance carries its full metadata (with member types when the layout has
//   them), later ones a ClassWithId record;
// - a library record just before the first record that names the library; libraries and
//   objects draw their ids from one counter;
// - one-dimension zero-based arrays of primitives, of objects and of strings use their compact
//   records, other arrays the general one; runs of null elements use ObjectNull for one,
//   ObjectNullMultiple256 for up to 255 and ObjectNullMultiple beyond.
// The graph is checked as it is written: a value that its member or element type does not
// allow, a broken array shape or a string that is not UTF-8 gives an Error naming the place.
#include <cstdint>
#include <vector>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/result.h"

namespace engine::nrbf {

// Encodes the part of `graph` reachable from its root.
Result<std::vector<std::uint8_t>> Write(const Graph& graph);

}  // namespace engine::nrbf
