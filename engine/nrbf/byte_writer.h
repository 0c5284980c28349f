#pragma once
// Appends little-endian fields and length-prefixed strings to a byte buffer, for the encoder.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine::nrbf {

class ByteWriter {
public:
    // Appends one field.
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void I32(std::int32_t v) { Raw(std::uint32_t(v), 4); }
    // Appends the low `size` bytes of `bits` (1, 2, 4 or 8); the host is little-endian.
    void Raw(std::uint64_t bits, int size) {
        std::size_t at = bytes_.size();
        bytes_.resize(at + std::size_t(size));
        std::memcpy(bytes_.data() + at, &bits, std::size_t(size));
    }
    // Appends a string with its length in 7-bit groups before it.
    void LengthPrefixed(std::string_view text) {
        std::uint32_t length = std::uint32_t(text.size());
        while (length >= 0x80) {
            bytes_.push_back(std::uint8_t(length | 0x80));
            length >>= 7;
        }
        bytes_.push_back(std::uint8_t(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    // Makes room for `size` more bytes.
    void Reserve(std::size_t size) { bytes_.reserve(bytes_.size() + size); }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::nrbf
