#include "game/creation/character_creation.h"

namespace game {
namespace {

// 0xRRGGBB as a colour of whole 255ths, alpha 1.
constexpr glm::vec4 Rgb(unsigned rgb) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

const std::array<glm::vec4, 22> CharacterCreation::SkinColors = {
    Rgb(0xEBD0BF), Rgb(0xFFD6BA), Rgb(0xE4B6A0), Rgb(0xF8C26D), Rgb(0xC57830), Rgb(0xDA904A),
    Rgb(0xFFB682), Rgb(0xFFA463), Rgb(0xFFBB63), Rgb(0xC38760), Rgb(0xB15F39), Rgb(0x964B28),
    Rgb(0x774128), Rgb(0xAD6A57), Rgb(0x633818), Rgb(0xEBD0BF), Rgb(0xD29370), Rgb(0xCDA489),
    Rgb(0xF4AF7E), Rgb(0xDA9555), Rgb(0xD7BFB0), Rgb(0x8E4B25)};
const std::array<int, 22> CharacterCreation::SkinColorOrder = {
    2, 1, 3, 6, 17, 16, 8, 9, 7, 14, 18, 20, 21, 15, 22, 5, 13, 12, 11, 10, 4, 19};
const std::array<glm::vec4, 25> CharacterCreation::HairColors = {
    Rgb(0xF19149), Rgb(0x483A39), Rgb(0xE6CEC4), Rgb(0xE9C0AD), Rgb(0x4A271F),
    Rgb(0x7D6965), Rgb(0x242424), Rgb(0xD9D9D9), Rgb(0x29110F), Rgb(0x1F253F),
    Rgb(0xF0B978), Rgb(0xD2C2B5), Rgb(0x774A3F), Rgb(0x333F43), Rgb(0x33363F),
    Rgb(0x3A2828), Rgb(0xE2BE98), Rgb(0xE7C460), Rgb(0x0086AB), Rgb(0xCFB7DB),
    Rgb(0x963652), Rgb(0xFFBFCF), Rgb(0x2B5058), Rgb(0x58325B), Rgb(0xDE9958)};
const std::array<int, 25> CharacterCreation::HairColorOrder = {
    9, 22, 1, 2, 5, 4, 25, 11, 20, 19, 16, 7, 3, 10, 23, 24, 15, 6, 8, 21, 17, 13, 14, 12, 18};

}  // namespace game
