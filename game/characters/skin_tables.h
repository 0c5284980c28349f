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

// Outfits 1 to LastClothProp are also cloth props ("ClothPrefabs/" + n), the same pictures as
// the editor's outfits of those numbers; the editor's outfits 0 and 41 are no prop.
inline constexpr int LastClothProp = 40;
// The cloth prop that editor outfit `outfit` comes off as, or 0 for none.
inline int ClothPropOf(int outfit) {
    return outfit >= 1 && outfit <= LastClothProp ? outfit : 0;
}

}  // namespace game
