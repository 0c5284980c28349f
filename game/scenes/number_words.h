#pragma once
// Whole numbers written in English words, as the grown-ups' check asks its sums: a grown-up
// reads them at a glance, a child who cannot read yet gets no hint from them.
#include <string>

namespace game {

// `number` (0 to 999) in words: "seven", "forty-two", "three hundred and five". Numbers out of
// range are written in digits.
std::string NumberInWords(int number);

}  // namespace game
