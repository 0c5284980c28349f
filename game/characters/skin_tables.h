#pragma once
// The looks of the human skins: each skin's own tint, the slots the tint colours, and the
// outfit slots.
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// Own skin colour of each skin index, 0xRRGGBB.
extern const std::array<uint32_t, 24> SkinColors;
// The 24 head slots (one per face), skin-tinted.
extern const std::array<std::string_view, 24> AllTous;
// Body slots that take the skin tint besides the heads.
extern const std::array<std::string_view, 5> BodySlots;

// A numbered outfit slot: outfit n shows Prefix + n in slot Slot.
struct OutfitSlot {
    std::string_view Slot;
    std::string_view Prefix;
};
extern const std::array<OutfitSlot, 9> OutfitSlots;

}  // namespace game
