#pragma once
// The enumerations of the binary save format: primitive kinds, member type kinds and array
// shapes, with the names used in error messages and dumps.
#include <cstdint>
#include <string_view>

namespace engine::nrbf {

// Kinds of primitive values, numbered as in the stream.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// How a member or array element is typed, numbered as in the stream.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Shapes of a general array record, numbered as in the stream.
enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// True when `code` is a primitive kind that may stand in a value slot (not 0, 4, Null or String).
bool IsPrimitiveType(std::uint8_t code);
// True when `code` names a member type kind.
bool IsBinaryType(std::uint8_t code);
// True when `code` names an array shape.
bool IsArrayShape(std::uint8_t code);

// True for the shapes that carry lower bounds.
bool HasLowerBounds(ArrayShape shape);

// The format's name of the kind ("Int32", "Single", ...).
std::string_view Name(PrimitiveType type);
std::string_view Name(BinaryType type);
std::string_view Name(ArrayShape shape);

// The fewest bytes one value of the kind takes in the stream.
int MinEncodedSize(PrimitiveType type);

}  // namespace engine::nrbf
