#pragma once
// Names of system types as a stream spells them, for building generic class names.
#include <string>
#include <string_view>

#include "engine/nrbf/type_info.h"

namespace engine::nrbf {

// The system library, as generic type arguments name it.
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The system class of a primitive kind: "System.Int32".
std::string SystemTypeName(PrimitiveType type);

// A type's name with its library, as a generic type argument: "System.Int32, mscorlib, ...",
// "MavuObject+ObjectSaveData, taletown".
std::string QualifiedName(const TypeInfo& type);

// The member type of an array whose elements are `element`: Int32 gives PrimitiveArray
// Int32, String gives StringArray, Class X gives Class "X[]" of the same library.
TypeInfo ArrayTypeOf(const TypeInfo& element);

// The class name of the generic list of `element`:
// "System.Collections.Generic.List`1[[<qualified element name>]]".
std::string ListClassName(const TypeInfo& element);

}  // namespace engine::nrbf
