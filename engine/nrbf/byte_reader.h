#pragma once
// A bounds-checked cursor over stream bytes for the decoder. Every read checks the bytes left
// first; a failed check throws DecodeFailure, which the decoder turns into an Error.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace engine::nrbf {

struct DecodeFailure {
    std::size_t Offset;
    std::string Message;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Where the next read starts, and how many bytes follow.
    std::size_t Offset() const { return offset_; }
    std::size_t Left() const { return bytes_.size() - offset_; }
    // The unread bytes.
    const std::uint8_t* Here() const { return bytes_.data() + offset_; }

    // Fixed-size little-endian reads; `what` names the field for the message when the stream
    // ends inside it.
    std::uint8_t U8(const char* what) { return Fixed<std::uint8_t>(what); }
    std::uint16_t U16(const char* what) { return Fixed<std::uint16_t>(what); }
    std::uint32_t U32(const char* what) { return Fixed<std::uint32_t>(what); }
    std::int32_t I32(const char* what) { return std::int32_t(Fixed<std::uint32_t>(what)); }
    std::uint64_t U64(const char* what) { return Fixed<std::uint64_t>(what); }

    // Moves past `count` bytes that the caller has checked are there.
    void Skip(std::size_t count) { offset_ += count; }

    // A length-prefixed UTF-8 string (7-bit length groups, at most 5 bytes, at most 2^31 - 1).
    std::string_view LengthPrefixed(const char* what);

    // Throws DecodeFailure at `offset`.
    [[noreturn]] static void Fail(std::size_t offset, std::string message);

private:
    template <class T>
    T Fixed(const char* what) {
        if (Left() < sizeof(T)) EndsInside(what);
        T value;
        std::memcpy(&value, Here(), sizeof(T));
        offset_ += sizeof(T);
        return value;
    }
    [[noreturn]] void EndsInside(const char* what) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace engine::nrbf
