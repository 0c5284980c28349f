// Numbers in words, as the grown-ups' check writes its sums.
#include "game/scenes/number_words.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The cases cover single words, the hyphen in forty-two, a round hundred without "and", and
// hundreds joined to the rest by "and". Words are used from 0 to 999; 999 is the last number
// written out, while 1000 and the negative -3 come back as plain digits.
TEST(NumberWords, WritesEveryKindOfNumberAndDigitsOutOfRange) {
    const std::pair<int, const char*> cases[] = {{0, "zero"},
                                                 {7, "seven"},
                                                 {13, "thirteen"},
                                                 {20, "twenty"},
                                                 {42, "forty-two"},
                                                 {99, "ninety-nine"},
                                                 {100, "one hundred"},
                                                 {305, "three hundred and five"},
                                                 {999, "nine hundred and ninety-nine"},
                                                 {1000, "1000"},
                                                 {-3, "-3"}};
    for (const auto& [number, words] : cases) EXPECT_EQ(NumberInWords(number), words) << number;
}

}  // namespace
}  // namespace game
