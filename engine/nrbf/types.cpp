/*
 * Holds the basic facts about the stream's type codes: which raw bytes are valid codes, how the
 * enum values are named, and how few bytes a primitive can take. The checks take the raw byte, so
 * they can run before it is cast to an enum; the other functions expect a value that has already
 * been cast.
 */
#include "engine/nrbf/types.h"

namespace engine::nrbf {

bool IsPrimitiveType(std::uint8_t code) {
    // The valid codes run from 1 to 16 with a gap at 4, which leaves the 15 kinds named below.
    return code >= 1 && code <= 16 && code != 4;
}

bool IsBinaryType(std::uint8_t code) {
    // The code is unsigned, so the upper limit alone is enough: 0 to 7 covers the eight kinds.
    return code <= 7;
}

bool IsArrayShape(std::uint8_t code) {
    return code <= 5;
}

bool HasLowerBounds(ArrayShape shape) {
    return shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
           shape == ArrayShape::RectangularOffset;
}

std::string_view Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
    }
    // Reached only by a value outside the enumerators, such as an unchecked cast. The switch has
    // no default, which lets a compiler warn when a new enumerator is not handled.
    return "?";
}

std::string_view Name(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "?";
}

// The returned views refer to string literals, so they stay valid for the whole run.
std::string_view Name(ArrayShape shape) {
    switch (shape) {
        case ArrayShape::Single:
            return "Single";
        case ArrayShape::Jagged:
            return "Jagged";
        case ArrayShape::Rectangular:
            return "Rectangular";
        case ArrayShape::SingleOffset:
            return "SingleOffset";
        case ArrayShape::JaggedOffset:
            return "JaggedOffset";
        case ArrayShape::RectangularOffset:
            return "RectangularOffset";
    }
    return "?";
}

// Gives a lower bound, not an exact size, for weighing a declared count against the bytes left.
// Ten Int32 values need at least 40 bytes, so a count of 10 cannot fit in 39.
int MinEncodedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        // A Char can take more than one byte in UTF-8, so 1 is only its minimum.
        case PrimitiveType::Char:
            return 1;
        case PrimitiveType::Decimal:
            return 2;  // length byte and one digit
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
    }
    // An unknown value still counts as one byte, so the bound never drops to zero.
    return 1;
}

}  // namespace engine::nrbf
