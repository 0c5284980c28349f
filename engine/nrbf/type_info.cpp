/*
 * Compares declared types and words them for messages. Both functions switch on the kind first and
 * read just the fields which that kind uses, so leftover values in the other fields affect neither
 * equality nor text.
 */
#include "engine/nrbf/type_info.h"

namespace engine::nrbf {

bool operator==(const TypeInfo& a, const TypeInfo& b) {
    if (a.Kind != b.Kind) return false;
    switch (a.Kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return a.Primitive == b.Primitive;
        // Library is left out of the comparison here, since only Class carries one.
        case BinaryType::SystemClass:
            return a.ClassName == b.ClassName;
        case BinaryType::Class:
            return a.ClassName == b.ClassName && a.Library == b.Library;
        // The remaining kinds (String, Object, ObjectArray, StringArray) have no further parts, so
        // equal kinds are enough.
        default:
            return true;
    }
}

std::string Describe(const TypeInfo& type) {
    switch (type.Kind) {
        case BinaryType::Primitive:
            return std::string(Name(type.Primitive));
        case BinaryType::PrimitiveArray:
            return std::string(Name(type.Primitive)) + "[]";
        case BinaryType::SystemClass:
            return "SystemClass " + type.ClassName;
        case BinaryType::Class:
            return "Class " + type.ClassName + " (" + type.Library + ")";
        // These kinds are fully described by their own name, such as "StringArray".
        default:
            return std::string(Name(type.Kind));
    }
}

}  // namespace engine::nrbf
