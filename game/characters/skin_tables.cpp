/*
 * Holds the constant tables that skin and outfit code looks up by index or walks slot by slot.
 */
#include "game/characters/skin_tables.h"

namespace game {

// The dwarf rig also reads its tint from here, by its own skin number, so changing an early entry
// can recolour dwarfs too.
const std::array<uint32_t, 24> SkinColors = {
    0xEFDDD6, 0xEBC29E, 0xEBC29E, 0xEFDDD6, 0xEFDDD6, 0xFFD6C6, 0xFFCFC0, 0xF2D6CD,
    0xEFDDD6, 0xEFDDD6, 0xEFDDD6, 0xEFD6D7, 0xF1D0B2, 0xEFDDD6, 0x9D552D, 0xF3D3D6,
    0xEFDDD6, 0xEFCDAF, 0x9D552D, 0xE9CEC7, 0xEFCDAF, 0xF3D3D6, 0xEFDDD6, 0xEACDC2,
};

// The position is not the number in the name: index 1 is tou4 and index 14 is tou19.
const std::array<std::string_view, 24> AllTous = {
    "tou1",  "tou4",  "tou5",  "tou6",  "tou7",  "tou8",  "tou9",  "tou10",
    "tou11", "tou12", "tou13", "tou14", "tou15", "tou16", "tou19", "tou20",
    "tou21", "tou22", "tou23", "tou24", "tou25", "tou26", "tou27", "tou35",
};

const std::array<std::string_view, 5> BodySlots = {"shenti", "youshou", "zuoshou", "youtui",
                                                   "zuotui"};

// The number in a slot's name is fixed: outfit 3 shows yifu3 in slot yifu1.
const std::array<OutfitSlot, 9> OutfitSlots = {{
    {"yifu1", "yifu"},
    {"zuoxie2", "zuoxie"},
    {"youxie2", "youxie"},
    {"zuokuzi11", "zuokuzi"},
    {"youkuzi11", "youkuzi"},
    {"youxiuzi1", "youxiuzi"},
    {"zuoxiuzi1", "zuoxiuzi"},
    {"tousha36", "tousha"},
    {"pifeng27", "pifeng"},
}};

}  // namespace game
