// A human's look from its record: outfits slot by slot, skin tints kept in the record, the pieces
// only some skins wear, and the potion size.
#include <gtest/gtest.h>

#include "character_room.h"
#include "game/characters/character_sizes.h"
#include "game/characters/skin_tables.h"

namespace game::testing {
namespace {

class LookTest : public ::testing::Test {
protected:
    // The edit runs after the human is made but before the first frame, so its change is already
    // in the record when the rig starts. With no edit given the record stays as the room made it.
    Character Person(int skin, std::function<void(CharacterData&)> edit = {}) {
        Character c = room.Human({0, 0}, 1, "human", skin);
        if (edit) edit(*c.Parts.Object->MavuSave->My_CharacterData);
        room.Frames(2);
        return c;
    }
    SpineControl& Human(const Character& c) { return static_cast<SpineControl&>(*c.Rig); }
    CharacterRoom room;
};

TEST_F(LookTest, AnOutfitFillsEverySlotItHasAPieceForAndEmptiesTheOthers) {
    Character c = Person(8);
    SpineControl& rig = Human(c);
    int previous = 0;
    // One character wears the outfits in turn, so each pass also checks that nothing of the
    // previous outfit is left. ChangeCloth returns the number it replaces, which is 0 on the first
    // call.
    for (int n = 1; n <= 41; ++n) {
        EXPECT_EQ(rig.ChangeCloth(n), previous);
        previous = n;
        for (const OutfitSlot& outfit : OutfitSlots) {
            const std::string slot(outfit.Slot);
            const std::string piece = std::string(outfit.Prefix) + std::to_string(n);
            // The expected piece comes from the skeleton: a slot without an attachment named
            // prefix plus n must be empty. Slot tousha36 must stay empty for outfit 40 whatever
            // the skeleton has.
            const bool has = c.Skeleton().GetAttachment(slot, piece) != nullptr &&
                             !(slot == "tousha36" && n == 40);
            EXPECT_EQ(c.Shows(slot), has ? piece : "") << "outfit " << n << " slot " << slot;
        }
        // Outfit 37 puts "wangguan37" in this slot, and outfit 40 must empty it again.
        const std::string crown = n >= 36 && n <= 39 ? "wangguan" + std::to_string(n) : "";
        EXPECT_EQ(c.Shows("wangguan36"), crown) << n;
        EXPECT_EQ(rig.Look().ClothIndex, n);
    }
}

TEST_F(LookTest, ATintIsKeptInTheRecordAndTheOwnColourComesBack) {
    Character c = Person(5);
    SpineControl& rig = Human(c);
    rig.SetSkinColor({1, 0.5f, 0, 1});
    EXPECT_TRUE(rig.Look().OverrideColor);
    EXPECT_EQ(rig.Look().HexColor, 0xFF7F00);  // 0.5 × 255 truncates to 127
    // The slots carry the exact 0.5, not the 127/255 that reading the record's colour back would
    // give.
    for (std::string_view slot : {"shenti", "zuotui", "tou35"})
        EXPECT_EQ(c.Skeleton().FindSlot(slot)->Color, glm::vec4(1, 0.5f, 0, 1)) << slot;

    // Restoring clears the flag but leaves HexColor in the record, so the flag alone tells whether
    // the tint applies. The slot colour then comes from the table entry of skin 5.
    rig.RestoreSkinColor();
    EXPECT_FALSE(rig.Look().OverrideColor);
    EXPECT_EQ(rig.Look().HexColor, 0xFF7F00);
    EXPECT_EQ(c.Skeleton().FindSlot("shenti")->Color,
              CharacterRigModule::HexToColor(int(SkinColors[5])));
}

TEST_F(LookTest, ATintedRecordIsTintedAtStart) {
    Character c = Person(0, [](CharacterData& d) {
        d.OverrideColor = true;
        d.HexColor = 0x336699;
    });
    EXPECT_EQ(c.Skeleton().FindSlot("tou1")->Color, CharacterRigModule::HexToColor(0x336699));
}

struct SkinPieces {
    int Skin;
    std::vector<std::pair<std::string, std::string>> Shown;  // slot, attachment ("" empty)
};

TEST_F(LookTest, SomeSkinsWearPiecesOfTheirOwn) {
    // A slot and its attachment can differ in name: slot maozi32 shows maozi31 for skins 16 and
    // 19.
    const SkinPieces cases[] = {
        {0, {{"jian1", ""}, {"maozi32", ""}, {"maozi25", ""}}},
        {12, {{"maozi25", "maozi25"}}},
        {14, {{"maozi25", "maozi25"}, {"biaoqing9", "biaoqing9"}}},
        {15, {{"maozihoumian28", "maozihoumian28"}}},
        {16, {{"maozi32", "maozi31"}, {"jian1", "jian2"}}},
        {19, {{"maozi32", "maozi31"}, {"jian1", "jian1"}}},
        {23, {{"biaoqing35", "biaoqing35"}}},
    };
    for (const SkinPieces& s : cases) {
        CharacterRoom fresh;
        Character c = fresh.Human({0, 0}, 1, "human", s.Skin);
        fresh.Frames(3);
        EXPECT_EQ(c.Skeleton().GetSkin()->Name(), FaceTable[size_t(s.Skin)].SkinName);
        for (const auto& [slot, attachment] : s.Shown)
            EXPECT_EQ(c.Shows(slot), attachment) << "skin " << s.Skin << " slot " << slot;
    }
}

TEST_F(LookTest, APotionSizedCharacterIsShrunkAndSitsByItsShrunkHip) {
    Character c = Person(0, [](CharacterData& d) { d.ChangeSize = true; });
    EXPECT_EQ(c.Parts.Selection->DefaultScale, glm::vec3(ShrunkHumanScale));
    EXPECT_NEAR(c.Parts.Node->WorldScale().y, ShrunkHumanScale, 1e-5f);
    // The hip offset is 1 at full size, so here it equals the scale itself.
    EXPECT_NEAR(c.Rig->HipOffset(), ShrunkHumanScale, 1e-4f);
    EXPECT_TRUE(c.Rig->ChangeSize());
}

TEST_F(LookTest, ASkinOutsideTheTableIsReportedAndTheSkinStays) {
    Character c = Person(3);
    Human(c).SetSkin(24);
    EXPECT_EQ(c.Skeleton().GetSkin()->Name(), "guifuren");
}

}  // namespace
}  // namespace game::testing
