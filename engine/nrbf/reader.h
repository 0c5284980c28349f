#pragma once
// Decodes one save stream into a graph. Every record kind of object graphs is read: the
// header, libraries, the four class records with and without member types, ClassWithId,
// strings, the four array records (with every shape: jagged, rectangular, offset), primitive
// members typed and untyped, references (also forward ones), nulls and null runs, and the end
// record. Array records are also accepted inline where a member value is expected, as class
// records are. Remoting method call and return records are refused: they carry calls, not
// saved objects. Bytes after the end record are ignored.
//
// Damaged or hostile input gives an Error naming the byte offset and what is wrong; lengths,
// counts and ids are checked against the bytes left and the limits below before anything is
// allocated, and nothing recurses deeper than MaxDepth.
#include <cstdint>
#include <span>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/result.h"

namespace engine::nrbf {

struct ReaderLimits {
    // Records nested inside records (an inline class record in a member is one level).
    int MaxDepth = 64;
    // Elements of all arrays whose elements are records, together. Null runs can declare many
    // elements in a few bytes, so this bounds the memory a short stream can ask for. Arrays of
    // primitives need bytes for every element and are bounded by the stream size instead.
    std::uint32_t MaxRecordElements = 1u << 20;
};

// Decodes `bytes`; the graph's root is the header's root object.
Result<Graph> Read(std::span<const std::uint8_t> bytes, const ReaderLimits& limits = {});

}  // namespace engine::nrbf
