#pragma once
// One value of a save graph: null, a primitive, or a reference to a node of the graph
// (a string, a class instance or an array). Small and trivially copyable, so members and array
// elements are plain vectors of values.
#include <bit>
#include <cstdint>

#include "engine/nrbf/types.h"

namespace engine::nrbf {

// Index of a node in its graph.
struct NodeRef {
    std::uint32_t Index = 0;
    friend bool operator==(NodeRef, NodeRef) = default;
};

class Value {
public:
    enum class Kind : std::uint8_t { Null, Primitive, Ref };

    // A null value.
    constexpr Value() = default;

    // Primitive values of each kind.
    static Value Boolean(bool v) { return Make(PrimitiveType::Boolean, v ? 1 : 0); }
    static Value Byte(std::uint8_t v) { return Make(PrimitiveType::Byte, v); }
    static Value SByte(std::int8_t v) { return Make(PrimitiveType::SByte, std::uint64_t(v)); }
    static Value Char(char32_t v) { return Make(PrimitiveType::Char, v); }
    static Value Int16(std::int16_t v) { return Make(PrimitiveType::Int16, std::uint64_t(v)); }
    static Value UInt16(std::uint16_t v) { return Make(PrimitiveType::UInt16, v); }
    static Value Int32(std::int32_t v) { return Make(PrimitiveType::Int32, std::uint64_t(v)); }
    static Value UInt32(std::uint32_t v) { return Make(PrimitiveType::UInt32, v); }
    static Value Int64(std::int64_t v) { return Make(PrimitiveType::Int64, std::uint64_t(v)); }
    static Value UInt64(std::uint64_t v) { return Make(PrimitiveType::UInt64, v); }
    static Value Single(float v) {
        return Make(PrimitiveType::Single, std::bit_cast<std::uint32_t>(v));
    }
    static Value Double(double v) {
        return Make(PrimitiveType::Double, std::bit_cast<std::uint64_t>(v));
    }
    // A span of time in 100-nanosecond ticks.
    static Value TimeSpan(std::int64_t ticks) {
        return Make(PrimitiveType::TimeSpan, std::uint64_t(ticks));
    }
    // A date as stored: ticks in the low 62 bits, the kind of clock in the top 2.
    static Value DateTime(std::int64_t raw) {
        return Make(PrimitiveType::DateTime, std::uint64_t(raw));
    }
    // A decimal number; `text` is a string node of the graph holding its digits ("-12.50").
    static Value Decimal(NodeRef text) { return Make(PrimitiveType::Decimal, text.Index); }
    // A primitive of `type` with the raw payload `bits`, as Bits() gives it (for code that
    // handles every kind alike, such as zero values).
    static Value FromBits(PrimitiveType type, std::uint64_t bits) { return Make(type, bits); }
    // A reference to a node of the graph.
    static Value Ref(NodeRef node) {
        Value v;
        v.kind_ = Kind::Ref;
        v.bits_ = node.Index;
        return v;
    }

    // What the value is: null, a primitive or a reference.
    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsPrimitive() const { return kind_ == Kind::Primitive; }
    bool IsRef() const { return kind_ == Kind::Ref; }
    // True when the value is a primitive of kind `type`.
    bool Is(PrimitiveType type) const { return kind_ == Kind::Primitive && type_ == type; }

    // The primitive kind; only for primitive values.
    PrimitiveType Type() const { return type_; }

    // The payload read as the kind it was made with; each only when Is(that kind).
    bool AsBoolean() const { return bits_ != 0; }
    std::uint8_t AsByte() const { return std::uint8_t(bits_); }
    std::int8_t AsSByte() const { return std::int8_t(bits_); }
    char32_t AsChar() const { return char32_t(bits_); }
    std::int16_t AsInt16() const { return std::int16_t(bits_); }
    std::uint16_t AsUInt16() const { return std::uint16_t(bits_); }
    std::int32_t AsInt32() const { return std::int32_t(bits_); }
    std::uint32_t AsUInt32() const { return std::uint32_t(bits_); }
    std::int64_t AsInt64() const { return std::int64_t(bits_); }
    std::uint64_t AsUInt64() const { return bits_; }
    float AsSingle() const { return std::bit_cast<float>(std::uint32_t(bits_)); }
    double AsDouble() const { return std::bit_cast<double>(bits_); }
    // TimeSpan ticks or the raw DateTime.
    std::int64_t AsTicks() const { return std::int64_t(bits_); }
    // The text node of a Decimal.
    NodeRef AsDecimalText() const { return NodeRef{std::uint32_t(bits_)}; }
    // The node of a reference; only when IsRef().
    NodeRef AsRef() const { return NodeRef{std::uint32_t(bits_)}; }

    // The raw payload: the value's bits, zero-extended (used to write and compare values).
    std::uint64_t Bits() const { return bits_; }

    // Same kind, same primitive type and the same bits (so NaN equals the same NaN).
    friend bool operator==(const Value& a, const Value& b) {
        return a.kind_ == b.kind_ &&
               (a.kind_ == Kind::Null || (a.type_ == b.type_ && a.bits_ == b.bits_));
    }

private:
    static Value Make(PrimitiveType type, std::uint64_t bits) {
        Value v;
        v.kind_ = Kind::Primitive;
        v.type_ = type;
        v.bits_ = bits;
        return v;
    }

    Kind kind_ = Kind::Null;
    PrimitiveType type_ = PrimitiveType::Boolean;
    std::uint64_t bits_ = 0;
};

}  // namespace engine::nrbf
