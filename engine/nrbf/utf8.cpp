/*
 * Converts between UTF-8 bytes and code points by shifting bits, six for each continuation byte.
 * IsValidUtf8 walks a text with DecodeUtf8Char, so both accept exactly the same sequences, and the
 * decoder relies on IsScalarValue to reject surrogates and values that are too large.
 */
#include "engine/nrbf/utf8.h"

namespace engine::nrbf {

bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

std::size_t DecodeUtf8Char(const std::uint8_t* bytes, std::size_t available, char32_t& out) {
    if (available == 0) return 0;
    std::uint8_t lead = bytes[0];
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length;
    char32_t c;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        // Reached by a continuation byte in first place (0x80 to 0xBF) and by leads from 0xF8 up.
        return 0;
    }
    if (available < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) return 0;
        // For C3 A9, c starts as 0x03 and becomes 0x03 << 6 | 0x29 = 0xE9.
        c = (c << 6) | (bytes[i] & 0x3F);
    }
    // Overlong forms show only once all bits are gathered: C0 80 decodes to 0, below the 0x80 that
    // two bytes must reach.
    if (c < smallest || !IsScalarValue(c)) return 0;
    out = c;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t c;
        std::size_t length = DecodeUtf8Char(bytes + i, size - i, c);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Does not check `c`, so callers test IsScalarValue first.
std::size_t EncodeUtf8(char32_t c, std::uint8_t out[4]) {
    if (c < 0x80) {
        out[0] = std::uint8_t(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = std::uint8_t(0xC0 | (c >> 6));
        out[1] = std::uint8_t(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = std::uint8_t(0xE0 | (c >> 12));
        out[1] = std::uint8_t(0x80 | ((c >> 6) & 0x3F));
        out[2] = std::uint8_t(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = std::uint8_t(0xF0 | (c >> 18));
    out[1] = std::uint8_t(0x80 | ((c >> 12) & 0x3F));
    out[2] = std::uint8_t(0x80 | ((c >> 6) & 0x3F));
    out[3] = std::uint8_t(0x80 | (c & 0x3F));
    return 4;
}

}  // namespace engine::nrbf
