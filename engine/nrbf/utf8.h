#pragma once
// Strict UTF-8, as strings and characters are stored in save streams: no overlong forms, no
// surrogates, nothing above U+10FFFF.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::nrbf {

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// True when `c` is a Unicode scalar value (a code point that is not a surrogate).
bool IsScalarValue(char32_t c);

// Decodes the character at the start of `bytes`; returns its byte length (1 to 4) and sets
// `out`, or returns 0 when the bytes there are not one well-formed character.
std::size_t DecodeUtf8Char(const std::uint8_t* bytes, std::size_t available, char32_t& out);

// Writes the UTF-8 form of the scalar value `c` to `out`; returns its length (1 to 4).
std::size_t EncodeUtf8(char32_t c, std::uint8_t out[4]);

}  // namespace engine::nrbf
