/*
 * Builds an expected stream in memory and compares it with what the writer produced. The typed
 * calls for records, types and strings all come down to appending bytes to one vector, and they
 * return the builder itself so that a stream can be written as one chain. Nothing checks ids,
 * counts or order, so the caller must spell the fields in exactly the order of the format.
 * ByteDifference then turns a mismatch into a short text for the test's output.
 */
#pragma once
// Spells out save streams byte by byte for tests, field by field as the format lays them out.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/record_type.h"
#include "engine/nrbf/types.h"

namespace engine::nrbf::test {

class StreamBytes {
public:
    StreamBytes& U8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    StreamBytes& Bytes(std::initializer_list<std::uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes);
        return *this;
    }
    // Appends the low `size` bytes, least significant first: Le(300, 4) gives 2C 01 00 00. The
    // size must not exceed 8, since a shift by 64 or more is undefined.
    StreamBytes& Le(std::uint64_t bits, int size) {
        for (int i = 0; i < size; ++i) bytes_.push_back(std::uint8_t(bits >> (8 * i)));
        return *this;
    }
    // The cast to unsigned keeps the two's complement bits, so -1 becomes FF FF FF FF.
    StreamBytes& I32(std::int32_t v) { return Le(std::uint32_t(v), 4); }
    // The float's bit pattern is stored, not its rounded value.
    StreamBytes& F32(float v) { return Le(std::bit_cast<std::uint32_t>(v), 4); }
    // A length-prefixed string.
    StreamBytes& Str(std::string_view text) {
        // The length goes out in groups of seven bits, lowest first, with the top bit set on every
        // byte but the last. A length of 300 becomes AC 02, one below 128 takes a single byte, and
        // an empty text is just a zero byte.
        std::uint32_t length = std::uint32_t(text.size());
        while (length >= 0x80) {
            U8(std::uint8_t(length | 0x80));
            length >>= 7;
        }
        U8(std::uint8_t(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    StreamBytes& Record(RecordType type) { return U8(std::uint8_t(type)); }
    StreamBytes& Type(BinaryType type) { return U8(std::uint8_t(type)); }
    StreamBytes& Prim(PrimitiveType type) { return U8(std::uint8_t(type)); }
    // The header record for root object `root`.
    StreamBytes& Header(std::int32_t root = 1) {
        return Record(RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(1).I32(0);
    }
    StreamBytes& Library(std::int32_t id, std::string_view name) {
        return Record(RecordType::BinaryLibrary).I32(id).Str(name);
    }
    StreamBytes& String(std::int32_t id, std::string_view text) {
        return Record(RecordType::BinaryObjectString).I32(id).Str(text);
    }
    StreamBytes& Ref(std::int32_t id) { return Record(RecordType::MemberReference).I32(id); }
    StreamBytes& Null() { return Record(RecordType::ObjectNull); }
    StreamBytes& End() { return Record(RecordType::MessageEnd); }

    // The reference points into the builder, so it must not outlive it or be kept across further
    // appends.
    const std::vector<std::uint8_t>& Get() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Empty when `got` equals `want`, else where and how they first differ.
inline std::string ByteDifference(const std::vector<std::uint8_t>& got,
                                  const std::vector<std::uint8_t>& want) {
    // The common part is compared first, so a wrong byte is reported by its position even when the
    // sizes differ too. Sizes matter only when one stream is a prefix of the other.
    std::size_t n = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (got[i] != want[i]) {
            return "first difference at byte " + std::to_string(i) + ": got " +
                   std::to_string(got[i]) + ", want " + std::to_string(want[i]);
        }
    }
    if (got.size() != want.size()) {
        return "sizes differ: got " + std::to_string(got.size()) + ", want " +
               std::to_string(want.size());
    }
    return "";
}

}  // namespace engine::nrbf::test
