/*
 * Builds the type names that go into class names, and derives the type of an array from the type
 * of its elements. The qualified name of an element is the building block: the list name wraps it
 * in brackets. Primitive names come from Name, so a change to its spelling would also change the
 * class names built here.
 */
#include "engine/nrbf/type_names.h"

namespace engine::nrbf {

std::string SystemTypeName(PrimitiveType type) {
    return "System." + std::string(Name(type));
}

std::string QualifiedName(const TypeInfo& type) {
    std::string system(kSystemLibrary);
    switch (type.Kind) {
        case BinaryType::Primitive:
            return SystemTypeName(type.Primitive) + ", " + system;
        case BinaryType::String:
            return "System.String, " + system;
        case BinaryType::Object:
            return "System.Object, " + system;
        case BinaryType::SystemClass:
            return type.ClassName + ", " + system;
        // A Class carries its own library; the other kinds are all placed in the system library.
        case BinaryType::Class:
            return type.ClassName + ", " + type.Library;
        case BinaryType::ObjectArray:
            return "System.Object[], " + system;
        case BinaryType::StringArray:
            return "System.String[], " + system;
        case BinaryType::PrimitiveArray:
            return SystemTypeName(type.Primitive) + "[], " + system;
    }
    return {};
}

// Primitives, strings and objects have array kinds of their own. Other elements yield a class type
// whose name carries the brackets, so applying this to Class "X[]" gives "X[][]" in the same
// library.
TypeInfo ArrayTypeOf(const TypeInfo& element) {
    switch (element.Kind) {
        case BinaryType::Primitive:
            return TypeInfo::PrimitiveArray(element.Primitive);
        case BinaryType::String:
            return TypeInfo::StringArray();
        case BinaryType::Object:
            return TypeInfo::ObjectArray();
        case BinaryType::SystemClass:
            return TypeInfo::SystemClass(element.ClassName + "[]");
        case BinaryType::Class:
            return TypeInfo::Class(element.ClassName + "[]", element.Library);
        // No kind stands for an array of arrays, so the full name is spelled out as a system
        // class. An element of PrimitiveArray Byte gives "System.Byte[][]".
        case BinaryType::ObjectArray:
            return TypeInfo::SystemClass("System.Object[][]");
        case BinaryType::StringArray:
            return TypeInfo::SystemClass("System.String[][]");
        case BinaryType::PrimitiveArray:
            return TypeInfo::SystemClass(SystemTypeName(element.Primitive) + "[][]");
    }
    return TypeInfo::ObjectArray();
}

std::string ListClassName(const TypeInfo& element) {
    // The outer brackets hold the argument list and the inner pair holds one argument, whose
    // qualified name contains commas itself.
    return "System.Collections.Generic.List`1[[" + QualifiedName(element) + "]]";
}

}  // namespace engine::nrbf
