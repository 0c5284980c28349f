#pragma once
// The persisted look and identity of one character. Field order and names are part of the save
// files, which store the record by field name.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Random;
}

namespace game {

struct CharacterData {
    bool IsAiRen = false;  // a dwarf: built from the dwarf template, driven by the dwarf rig
    bool IsMale = false;
    int32_t ClothIndex = 0;             // outfit worn in rooms
    int32_t SkinIndex = 0;              // body variant in rooms
    int32_t ID_mianju = 0;              // mask item, -1 none
    int32_t ID_maozi = 0;               // hat item, -1 none
    int32_t ID_glasses = 0;             // glasses item, -1 none
    int32_t ID_kouzhao = 0;             // mouth-cover item, -1 none
    int32_t ID_yanjing = 0;             // eyes
    int32_t ID_bizi = 0;                // nose
    int32_t ID_zui = 0;                 // mouth
    int32_t ID_toufa = 0;               // hair style
    int32_t ID_toufahoumian = 0;        // back hair: ID_toufa for back-hair styles, else -1
    int32_t ID_hairColor = 0;           // index into the hair palette
    int32_t ID_skinColor = 0;           // index into the skin palette
    int32_t ID_skin = 0;                // outfit skin number ("fushi" + number)
    int32_t ID_meimao = 0;              // eyebrows
    std::optional<std::string> ID_tou;  // head attachment name; absent in untouched records
    int32_t UNIQUE_ID = 0;              // identity across rooms, track and created characters
    bool OverrideColor = false;         // HexColor replaces the rig's skin colour
    int32_t HexColor = 0;               // 0xRRGGBB
    bool ChangeSize = false;            // keeps the size a potion gave it

    bool operator==(const CharacterData&) const = default;

    // Made in the editor: rooms show its editor look (ID_mianju to ID_tou), not a stock skin.
    // Stock characters never went through the editor and have no head name.
    bool HasCreatedLook() const { return ID_tou.has_value() && !ID_tou->empty(); }

    // The default face: eyes, nose, mouth, hair and brows 1, no gear and no back hair, outfit 0,
    // the square head. Every other field stays.
    void InitData();
    // A random face for a new editor character: no gear, no back hair (the editor sets it when
    // it first shows the hair), outfit 0, and items the editor offers (never the last eyes,
    // nose, mouth or hair). Identity, kind and the room fields stay.
    void RandomizeData(engine::Random& random);
    // Copies what the editor changes (ID_mianju to ID_tou) from `edited`; identity, kind and
    // the room fields (ClothIndex, SkinIndex, OverrideColor, HexColor, ChangeSize) stay.
    void CopyEditorFields(const CharacterData& edited);
};

}  // namespace game
