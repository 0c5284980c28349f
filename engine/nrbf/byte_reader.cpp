/*
 * Reads length-prefixed strings and reports bad input by throwing DecodeFailure with the offset it
 * concerns. The returned text points into the stream's bytes, so it lasts only as long as they do.
 */
#include "engine/nrbf/byte_reader.h"

#include <bit>

#include "engine/nrbf/utf8.h"

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian");

void ByteReader::Fail(std::size_t offset, std::string message) {
    throw DecodeFailure{offset, std::move(message)};
}

void ByteReader::EndsInside(const char* what) const {
    Fail(offset_, std::string("the stream ends inside ") + what);
}

std::string_view ByteReader::LengthPrefixed(const char* what) {
    std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t part = U8(what);
        // The fifth group starts at bit 28, so only three bits fit; this also refuses a
        // continuation bit, which ends the loop after five bytes.
        if (i == 4 && part > 0x07) {
            Fail(start, std::string("the length of ") + what + " does not fit in 31 bits");
        }
        length |= std::uint32_t(part & 0x7F) << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    if (length > Left()) {
        Fail(start, std::string(what) + " of " + std::to_string(length) +
                        " bytes runs past the end of the stream (" + std::to_string(Left()) +
                        " bytes left)");
    }
    std::string_view text(reinterpret_cast<const char*>(Here()), length);
    if (!IsValidUtf8(text)) Fail(offset_, std::string(what) + " is not well-formed UTF-8");
    offset_ += length;
    return text;
}

}  // namespace engine::nrbf
