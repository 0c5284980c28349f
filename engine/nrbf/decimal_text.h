#pragma once
// Decimal numbers are stored as text: an optional minus sign, digits, and optionally a point
// followed by more digits.
#include <string_view>

namespace engine::nrbf {

// True when `text` has the stored form of a decimal number ("12", "-0.50").
bool IsDecimalText(std::string_view text);

}  // namespace engine::nrbf
