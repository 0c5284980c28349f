#include "engine/nrbf/decimal_text.h"

namespace engine::nrbf {
namespace {

// Skips a run of digits; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& i) {
    std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
}

}  // namespace

bool IsDecimalText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    if (SkipDigits(text, i) == 0) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (SkipDigits(text, i) == 0) return false;
    }
    return i == text.size();
}

}  // namespace engine::nrbf
