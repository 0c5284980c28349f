/*
 * Checks how a character's record gets its face and what must survive the change. Most tests start
 * from a fully filled record, run InitData, RandomizeData or CopyEditorFields on it, and then look
 * at two sides: the face fields must hold the new values, and identity, kind and room fields must
 * be untouched. Random faces are drawn from seeded generators, so a failing seed can be run again.
 * The last test covers the editor's colour palettes and the order of their buttons.
 */
#include "game/creation/character_data.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/creation/character_creation.h"

namespace game {
namespace {

// A record whose every field differs from a new one's.
CharacterData Worn() {
    CharacterData c;
    c.IsAiRen = true;
    c.IsMale = true;
    c.ClothIndex = 7;
    c.SkinIndex = 12;
    c.ID_mianju = c.ID_maozi = c.ID_glasses = c.ID_kouzhao = 3;
    c.ID_yanjing = c.ID_bizi = c.ID_zui = c.ID_toufa = c.ID_meimao = 9;
    c.ID_toufahoumian = 19;
    c.ID_hairColor = 4;
    c.ID_skinColor = 5;
    c.ID_skin = 30;
    c.ID_tou = "tou2";
    c.UNIQUE_ID = 1234;
    c.OverrideColor = true;
    c.HexColor = 0xFF7F00;
    c.ChangeSize = true;
    return c;
}

// Identity, kind and the room fields are those of Worn().
void ExpectKeptFromWorn(const CharacterData& c) {
    // Compares against a freshly built Worn(), so it means something only for a record that began
    // as one. A new field that editing must not touch has to be added both there and here.
    const CharacterData before = Worn();
    EXPECT_EQ(c.IsAiRen, before.IsAiRen);
    EXPECT_EQ(c.IsMale, before.IsMale);
    EXPECT_EQ(c.ClothIndex, before.ClothIndex);
    EXPECT_EQ(c.SkinIndex, before.SkinIndex);
    EXPECT_EQ(c.UNIQUE_ID, before.UNIQUE_ID);
    EXPECT_EQ(c.OverrideColor, before.OverrideColor);
    EXPECT_EQ(c.HexColor, before.HexColor);
    EXPECT_EQ(c.ChangeSize, before.ChangeSize);
}

TEST(CharacterData, ANewRecordIsAllZeroAndInitDataGivesTheDefaultFace) {
    CharacterData fresh;
    EXPECT_EQ(fresh.ID_toufa, 0);
    EXPECT_FALSE(fresh.ID_tou);
    EXPECT_EQ(fresh.UNIQUE_ID, 0);

    // Starting from a worn record forces InitData to write each face field itself; on a new record
    // a forgotten zero could pass unseen.
    CharacterData c = Worn();
    c.InitData();
    // Gear and back hair use -1 for none, because 0 is a value a new record already holds.
    for (int id : {c.ID_glasses, c.ID_kouzhao, c.ID_mianju, c.ID_maozi, c.ID_toufahoumian})
        EXPECT_EQ(id, -1);
    for (int id : {c.ID_yanjing, c.ID_bizi, c.ID_zui, c.ID_toufa, c.ID_meimao}) EXPECT_EQ(id, 1);
    EXPECT_EQ(c.ID_skin, 0);
    EXPECT_EQ(c.ID_tou, "tou");
    // Colours, identity and the room fields are not the face.
    CharacterData kept = Worn();
    // Takes over only the editor's fields and then compares whole records. Had InitData changed
    // the identity, kind or a room field, that change would not be copied and the two would
    // differ.
    kept.CopyEditorFields(c);
    EXPECT_EQ(c, kept);
}

// Over many seeds a random face holds only what the editor offers, never the last eyes, nose,
// mouth or hair, no gear and no back hair, and leaves identity and room fields alone.
TEST(CharacterData, RandomFacesHoldValidItemsOnlyOverManySeeds) {
    // Collected over all seeds and checked once at the end: a range test alone would also pass if
    // one value came up every time.
    bool roundHead = false, squareHead = false, lastBrows = false, backHairStyle = false;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random random(seed);
        CharacterData c = Worn();
        c.RandomizeData(random);
        SCOPED_TRACE(seed);
        for (int id : {c.ID_glasses, c.ID_kouzhao, c.ID_mianju, c.ID_maozi, c.ID_toufahoumian})
            EXPECT_EQ(id, -1);
        struct Range {
            int value, low, high;
        };
        // Both ends are inclusive. Eyebrows may reach 24, and lastBrows makes sure that they do.
        for (const Range& r :
             {Range{c.ID_yanjing, 1, 32}, Range{c.ID_bizi, 1, 31}, Range{c.ID_zui, 1, 28},
              Range{c.ID_meimao, 1, 24}, Range{c.ID_toufa, 1, 40}, Range{c.ID_hairColor, 0, 24},
              Range{c.ID_skinColor, 0, 21}}) {
            EXPECT_GE(r.value, r.low);
            EXPECT_LE(r.value, r.high);
        }
        EXPECT_EQ(c.ID_skin, 0);
        // ASSERT, because the lines after it dereference the head's name.
        ASSERT_TRUE(c.ID_tou);
        roundHead |= *c.ID_tou == "tou2";
        squareHead |= *c.ID_tou == "tou";
        EXPECT_TRUE(*c.ID_tou == "tou" || *c.ID_tou == "tou2");
        lastBrows |= c.ID_meimao == 24;
        // A front hair from houmianHairs may be drawn, although the back hair was just checked to
        // stay at -1.
        backHairStyle |= std::ranges::find(CharacterCreation::houmianHairs, c.ID_toufa) !=
                         CharacterCreation::houmianHairs.end();
        ExpectKeptFromWorn(c);
    }
    EXPECT_TRUE(roundHead && squareHead && lastBrows && backHairStyle);
}

TEST(CharacterData, TheSameSeedGivesTheSameFace) {
    // Two generators with one seed, each used once, so equal records mean that nothing but the
    // generator feeds the face.
    engine::Random a(77), b(77);
    CharacterData x, y;
    x.RandomizeData(a);
    y.RandomizeData(b);
    EXPECT_EQ(x, y);
}

// The edit differs from the worn record in identity and room fields too, so a copy that took too
// much would fail in the last check.
TEST(CharacterData, CopyingAnEditKeepsIdentityKindAndRoomFields) {
    CharacterData edited;
    edited.InitData();
    edited.ID_toufa = 40;
    edited.ID_toufahoumian = 40;
    edited.ID_skin = 12;
    edited.ID_hairColor = 24;
    edited.UNIQUE_ID = 5;  // not the record's identity: never copied
    CharacterData record = Worn();
    record.CopyEditorFields(edited);
    EXPECT_EQ(record.ID_toufa, 40);
    EXPECT_EQ(record.ID_toufahoumian, 40);
    EXPECT_EQ(record.ID_skin, 12);
    EXPECT_EQ(record.ID_hairColor, 24);
    EXPECT_EQ(record.ID_tou, "tou");
    EXPECT_EQ(record.ID_glasses, -1);
    ExpectKeptFromWorn(record);
}

// Both arrays share N, so a palette and an order of different lengths do not compile.
template <size_t N>
void ExpectPalette(const std::array<glm::vec4, N>& colors, const std::array<int, N>& order) {
    for (const glm::vec4& c : colors) {
        EXPECT_EQ(c.w, 1.0f);
        for (float channel : {c.x, c.y, c.z}) {
            // Scaled back by 255 a channel must land on a whole number: 0xD6 is stored as 214 /
            // 255, about 0.8392, and gives 214 again. The tolerance only covers float rounding.
            const float bytes = channel * 255.0f;
            EXPECT_NEAR(bytes, std::round(bytes), 1e-3f);
        }
    }
    // Every button shows one colour.
    std::array<int, N> sorted = order;
    // Sorted, the order must read 1, 2, 3 up to N. A position used twice or left out breaks the
    // sequence.
    std::ranges::sort(sorted);
    std::array<int, N> positions;
    std::iota(positions.begin(), positions.end(), 1);
    EXPECT_EQ(sorted, positions);
}

TEST(CharacterCreation, PalettesHoldWholeByteColoursAndOneButtonEach) {
    ExpectPalette(CharacterCreation::SkinColors, CharacterCreation::SkinColorOrder);
    ExpectPalette(CharacterCreation::HairColors, CharacterCreation::HairColorOrder);
    struct Case {
        glm::vec4 color;
        int r, g, b;
    };
    for (const Case& c : {Case{CharacterCreation::SkinColors[1], 0xFF, 0xD6, 0xBA},
                          Case{CharacterCreation::SkinColors[21], 0x8E, 0x4B, 0x25},
                          Case{CharacterCreation::HairColors[18], 0x00, 0x86, 0xAB},
                          Case{CharacterCreation::HairColors[24], 0xDE, 0x99, 0x58}}) {
        // Compared exactly, so the palette must hold the same float that dividing the byte by 255
        // gives.
        EXPECT_EQ(c.color, glm::vec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1));
    }
    // One colour at two buttons.
    EXPECT_EQ(CharacterCreation::SkinColors[0], CharacterCreation::SkinColors[15]);
    EXPECT_NE(CharacterCreation::SkinColorOrder[0], CharacterCreation::SkinColorOrder[15]);
    EXPECT_EQ(CharacterCreation::SkinColorOrder[1], 1);
    // Entry 6 holds 25 where a plain count would give 7, so the order cannot be replaced by index
    // + 1.
    EXPECT_EQ(CharacterCreation::HairColorOrder[6], 25);
}

}  // namespace
}  // namespace game
