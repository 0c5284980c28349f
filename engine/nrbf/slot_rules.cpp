/*
 * Classifies values with a bit mask: one function turns a declared type into the set of contents
 * its slot may hold, another turns a node into a single bit, and a third words a mask for
 * messages. A caller can test whether a node fits a slot by ANDing the first two. Null has no bit,
 * so a mask of 0 still says nothing against null.
 */
#include "engine/nrbf/slot_rules.h"

namespace engine::nrbf {

unsigned SlotContents(const TypeInfo* declared) {
    if (declared == nullptr) return kHoldsPrimitive | kHoldsString | kHoldsInstance | kHoldsArray;
    switch (declared->Kind) {
        case BinaryType::Primitive:
            return 0;
        case BinaryType::String:
            return kHoldsString;
        case BinaryType::Object:
            return kHoldsPrimitive | kHoldsString | kHoldsInstance | kHoldsArray;
        // Arrays are allowed because an array of classes is itself declared as a class kind, with
        // a name such as "X[]".
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return kHoldsInstance | kHoldsArray;
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
        case BinaryType::PrimitiveArray:
            return kHoldsArray;
    }
    return 0;
}

// Whatever is neither a string nor an Instance counts as an array, so a new kind of node would
// need its own test here.
unsigned ContentOf(const Node& node) {
    if (std::holds_alternative<std::string>(node)) return kHoldsString;
    return std::holds_alternative<Instance>(node) ? kHoldsInstance : kHoldsArray;
}

std::string DescribeContents(unsigned contents) {
    std::string text;
    auto add = [&](unsigned bit, const char* name) {
        if ((contents & bit) == 0) return;
        // The separator goes in only once something is there: mask 6 gives "a string or a class
        // instance".
        text += text.empty() ? "" : " or ";
        text += name;
    };
    add(kHoldsPrimitive, "a primitive value");
    add(kHoldsString, "a string");
    add(kHoldsInstance, "a class instance");
    add(kHoldsArray, "an array");
    return text.empty() ? "nothing but null" : text;
}

}  // namespace engine::nrbf
