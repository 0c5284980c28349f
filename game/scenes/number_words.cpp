/*
 * Spells a number by splitting off the hundreds and looking up the rest in two tables: 342 gives
 * "three hundred", then "forty-two".
 */
#include "game/scenes/number_words.h"

#include <array>

namespace game {
namespace {

constexpr std::array<const char*, 20> Ones = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit. The first two stay empty because BelowHundred takes everything under
// 20 from Ones.
constexpr std::array<const char*, 10> Tens = {"",      "",      "twenty",  "thirty", "forty",
                                              "fifty", "sixty", "seventy", "eighty", "ninety"};

std::string BelowHundred(int n) {
    if (n < 20) return Ones[size_t(n)];
    std::string words = Tens[size_t(n / 10)];
    if (n % 10) words += std::string("-") + Ones[size_t(n % 10)];
    return words;
}

}  // namespace

std::string NumberInWords(int number) {
    if (number < 0 || number > 999) return std::to_string(number);
    if (number < 100) return BelowHundred(number);
    std::string words = std::string(Ones[size_t(number / 100)]) + " hundred";
    // An exact hundred skips this, so 300 does not end in "and zero".
    if (number % 100) words += " and " + BelowHundred(number % 100);
    return words;
}

}  // namespace game
