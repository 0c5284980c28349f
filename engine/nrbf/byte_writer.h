#pragma once
// Appends little-endian fields and length-prefixed strings to a byte buffer, for the encoder.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine::nrbf {

class ByteWriter {
public:
    // Appends one field.
    void U8(std::uint8_t v) { *Grow(1) = v; }
    void I32(std::int32_t v) { Raw(std::uint32_t(v), 4); }
    // Appends the low `size` bytes of `bits` (1, 2, 4 or 8); the host is little-endian.
    void Raw(std::uint64_t bits, int size) {
        std::memcpy(Grow(std::size_t(size)), &bits, std::size_t(size));
    }
    // Appends a string with its length in 7-bit groups before it.
    void LengthPrefixed(std::string_view text) {
        std::uint32_t length = std::uint32_t(text.size());
        while (length >= 0x80) {
            U8(std::uint8_t(length | 0x80));
            length >>= 7;
        }
        U8(std::uint8_t(length));
        if (!text.empty()) std::memcpy(Grow(text.size()), text.data(), text.size());
    }
    // Appends raw bytes.
    void Append(const std::uint8_t* bytes, std::size_t size) {
        if (size != 0) std::memcpy(Grow(size), bytes, size);
    }

    // Makes room for `size` more bytes.
    void Reserve(std::size_t size) {
        if (size_ + size > buffer_.size()) buffer_.resize(size_ + size);
    }
    // The bytes written; the writer is empty afterwards.
    std::vector<std::uint8_t> Take() {
        buffer_.resize(size_);
        size_ = 0;
        return std::move(buffer_);
    }

private:
    // The buffer grows ahead of the bytes written, so most appends are a copy and no resize.
    std::uint8_t* Grow(std::size_t size) {
        if (size_ + size > buffer_.size())
            buffer_.resize(std::max(buffer_.size() * 2, size_ + size + 64));
        std::uint8_t* at = buffer_.data() + size_;
        size_ += size;
        return at;
    }

    std::vector<std::uint8_t> buffer_;
    std::size_t size_ = 0;
};

}  // namespace engine::nrbf
