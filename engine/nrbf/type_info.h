#pragma once
// The declared type of a class member or of an array's elements, as the stream states it.
#include <string>
#include <utility>

#include "engine/nrbf/types.h"

namespace engine::nrbf {

struct TypeInfo {
    BinaryType Kind = BinaryType::Object;
    PrimitiveType Primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
    std::string ClassName;                           // for SystemClass and Class
    std::string Library;                             // for Class: the library's name

    // A primitive member of kind `type`, stored raw.
    static TypeInfo Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    // A string member.
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    // A member of any type.
    static TypeInfo Object() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
    // A member whose class lives in the system library.
    static TypeInfo SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
    }
    // A member whose class lives in the named library.
    static TypeInfo Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
    }
    // Members holding an array of objects, of strings, or of primitives of kind `type`.
    static TypeInfo ObjectArray() {
        return {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}};
    }
    static TypeInfo StringArray() {
        return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}};
    }
    static TypeInfo PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }

    // Equal kinds and the parts that kind uses.
    friend bool operator==(const TypeInfo& a, const TypeInfo& b);
};

// "Int32", "String", "Class MavuObject+ObjectSaveData (lib)", ... for messages and dumps.
std::string Describe(const TypeInfo& type);

}  // namespace engine::nrbf
