#pragma once
// What may stand in a member or element slot of a declared type. The reader rejects streams
// that break these rules and the writer refuses graphs that do, so whatever one accepts the
// other does too.
#include <string>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/type_info.h"

namespace engine::nrbf {

// Bits of what a slot may hold besides null.
enum SlotContent : unsigned {
    kHoldsPrimitive = 1,  // a primitive value written with its own type
    kHoldsString = 2,
    kHoldsInstance = 4,
    kHoldsArray = 8,
};

// The contents a slot of type `declared` may hold; `declared` is null for members of a class
// record without member types. A Primitive slot holds its raw value and no records: 0.
unsigned SlotContents(const TypeInfo* declared);

// The content bit a node stands for: kHoldsString, kHoldsInstance or kHoldsArray.
unsigned ContentOf(const Node& node);

// "a string", "a class instance or array", ... for messages.
std::string DescribeContents(unsigned contents);

}  // namespace engine::nrbf
