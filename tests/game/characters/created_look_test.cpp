// A character made in the editor, in a room: the room rig shows every editor choice as the
// editor drew it, and keeps it through outfits, potions, expressions, eating, sleep and hats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_room.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/characters/character_sizes.h"
#include "game/characters/skin_tables.h"
#include "game/creation/character_creation.h"
#include "game/creation/character_look.h"

namespace game::testing {
namespace {

// A made character: a random face from `seed`, then the gear and outfit given.
CharacterData Made(uint64_t seed, int outfit, int hat = -1, int glasses = -1, int hair = 0) {
    // The generator is seeded, so the same seed gives the same face on each run. The random fill
    // comes first because the fields set below must override what it chose.
    engine::Random random(seed);
    CharacterData look;
    look.RandomizeData(random);
    look.UNIQUE_ID = 4000 + int(seed);
    look.ID_skin = outfit;
    look.ID_maozi = hat;
    look.ID_glasses = glasses;
    // Both numbers follow from the seed and start at -1. Seed 5 gives -1 here and 4 on the next
    // line; seed 7 gives 1 and 6.
    look.ID_kouzhao = int(seed % 5) - 1;
    look.ID_mianju = int(seed % 10) - 1;
    // Zero keeps the hair that the random fill chose.
    if (hair) look.ID_toufa = hair;
    // Hair found in houmianHairs gets its own number in ID_toufahoumian and other hair gets -1, so
    // the two fields agree even when the hair was forced.
    const bool back = std::ranges::find(CharacterCreation::houmianHairs, look.ID_toufa) !=
                      CharacterCreation::houmianHairs.end();
    look.ID_toufahoumian = back ? look.ID_toufa : -1;
    return look;
}

class CreatedLookTest : public ::testing::Test {
protected:
    // Overwrites the record of a new human before any frame has run, then runs two frames so that
    // the rig starts from the given look and not from the stock one.
    Character Person(const CharacterData& look) {
        Character c = room.Human({0, 0}, 1, "made", 0);
        *c.Parts.Object->MavuSave->My_CharacterData = look;
        room.Frames(2);
        return c;
    }
    // The cast is unchecked, so it holds only for characters whose rig is a SpineControl, as the
    // humans in these tests are.
    SpineControl& Rig(const Character& c) { return static_cast<SpineControl&>(*c.Rig); }
    CharacterRoom room;
};

// The slots where the editor draws a character: its features, the hair extras and the outfit.
std::vector<std::string> EditorSlots(const CharacterLook& look) {
    // These three are listed by hand; the rest come from the look's own controls and from
    // OutfitSlots, so a change of slot there carries over to the test.
    std::vector<std::string> slots = {"maozi40", "hudeijie", "wangguan36"};
    for (const AttachmentControl* control :
         {&look.mianju, &look.maozi, &look.glasses, &look.kouzhao, &look.yanjing, &look.bizi,
          &look.zui, &look.meimao, &look.tou, &look.toufa, &look.toufahoumian})
        slots.push_back(control->SlotName());
    for (const OutfitSlot& outfit : OutfitSlots) slots.emplace_back(outfit.Slot);
    return slots;
}

// No expected names are written down for the slots. A second skeleton is dressed by CharacterLook,
// and the room's character must match it slot by slot, so a change in the editor's drawing that
// the room rig does not follow fails here.
TEST_F(CreatedLookTest, TheRoomShowsEveryChoiceAsTheEditorDrawsIt) {
    // The arguments are seed, outfit, hat, glasses and hair. Made(4, 40, -1, 1, 24) is face 4 in
    // outfit 40 with -1 for the hat, glasses 1 and hair 24, while Made(6, 19) keeps its random
    // hair.
    const CharacterData cases[] = {
        Made(1, 0),
        Made(2, 5, 3, 2),
        Made(3, 36, 16, 7),
        Made(4, 40, -1, 1, 24),
        Made(5, 41, 1, -1, 40),
        Made(6, 19),
        Made(7, 12, 8, 4, 19),
    };
    for (const CharacterData& look : cases) {
        SCOPED_TRACE("outfit " + std::to_string(look.ID_skin) + " hair " +
                     std::to_string(look.ID_toufa));
        // A new room for each case keeps one look from leaving anything behind for the next.
        CharacterRoom fresh;
        Character c = fresh.Human({0, 0}, 1, "made", 0);
        *c.Parts.Object->MavuSave->My_CharacterData = look;
        fresh.Frames(2);
        // Built from the same skeleton data as the room's character, so attachment names and slot
        // colours can be compared directly.
        engine::Skeleton editor(c.Skeleton().SharedData());
        CharacterLook drawn(editor);
        drawn.Show(look);

        EXPECT_EQ(c.Skeleton().GetSkin()->Name(), "fushi" + std::to_string(look.ID_skin));
        for (const std::string& slot : EditorSlots(drawn)) {
            const engine::Slot* shown = editor.FindSlot(slot);
            // An empty slot in the editor becomes an empty name, so the room must leave that slot
            // empty too and not merely differ.
            EXPECT_EQ(c.Shows(slot), shown->Attachment ? shown->Attachment->Name : "") << slot;
        }
        // The attachment names say nothing about tint, so the colours of skin and hair slots are
        // compared separately.
        for (const char* slot : {"tou", "shenti", "zuoshou", "youtui", "toufa1", "toufahoumian"})
            EXPECT_EQ(c.Skeleton().FindSlot(slot)->Color, editor.FindSlot(slot)->Color) << slot;
        // Nothing of a stock person shows.
        for (const char* slot : {"tou1", "yanjing1", "yanqiu1", "zui1", "hudiejie2", "toushi"})
            EXPECT_EQ(c.Shows(slot), "") << slot;
    }
}

// The counterpart of the made looks: no record is written over, so the stock skin stays and the
// head is in slot tou1 while tou is empty. For a made character it is the other way round.
TEST_F(CreatedLookTest, StockCharactersKeepTheirSkin) {
    Character stock = room.Human({0, 0}, 1, "stock", 0);
    room.Frames(2);
    EXPECT_EQ(stock.Skeleton().GetSkin()->Name(), "baixuegongzhu");
    EXPECT_EQ(stock.Shows("tou1"), "tou1");
    EXPECT_EQ(stock.Shows("tou"), "");
    EXPECT_EQ(stock.Rig->SkinIndex(), 0);
}

// The editor's outfits 1 to 40 are the room's outfits of the same numbers, so the cloth prop of
// that number is the made clothes taken off.
TEST_F(CreatedLookTest, EditorOutfitsAreTheClothPropsOfTheirNumbers) {
    // Only the skeleton data of this character is read, so which face and outfit it wears does not
    // matter.
    Character c = Person(Made(1, 0));
    const engine::SkeletonData& data = c.Skeleton().Data();
    for (int n = 1; n <= LastClothProp; ++n) {
        const auto editor = data.FindSkin("fushi" + std::to_string(n));
        ASSERT_TRUE(editor) << n;
        for (const OutfitSlot& outfit : OutfitSlots) {
            const int slot = data.FindSlot(outfit.Slot);
            // The same part has two names: the bare prefix inside the editor's skin, and the
            // prefix with the outfit number in the default skin, as in yifu against yifu7.
            const engine::RegionAttachment* made = editor->GetAttachment(slot, outfit.Prefix);
            const engine::RegionAttachment* prop = data.DefaultSkin()->GetAttachment(
                slot, std::string(outfit.Prefix) + std::to_string(n));
            // An outfit may lack a part, but then both sides must lack it. A part found on one
            // side only ends the test.
            ASSERT_EQ(made != nullptr, prop != nullptr) << n << " " << outfit.Slot;
            // The names differ by design, so it is the pictures that show both to be the same
            // garment.
            if (made) EXPECT_EQ(made->Picture, prop->Picture) << n << " " << outfit.Slot;
        }
    }
}

// One round of dressing: the outfit the character was made in, and the number ChangeCloth must
// return when it comes off.
struct DressCase {
    int EditorOutfit;
    int TakenOff;  // the prop the made clothes come off as (0: none)
};

TEST_F(CreatedLookTest, AnOutfitReplacesTheMadeClothesAndTheirPropPutsThemBack) {
    for (const DressCase& d :
         {DressCase{5, 5}, DressCase{36, 36}, DressCase{0, 0}, DressCase{41, 0}}) {
        SCOPED_TRACE(d.EditorOutfit);
        CharacterRoom fresh;
        Character c = fresh.Human({0, 0}, 1, "made", 0);
        *c.Parts.Object->MavuSave->My_CharacterData = Made(3, d.EditorOutfit);
        fresh.Frames(2);
        SpineControl& rig = Rig(c);
        // The made top has no number in its name, which is how the checks below tell it from the
        // prop's yifu7.
        const std::string ownTop = c.Shows("yifu1");
        ASSERT_EQ(ownTop, "yifu");

        // ChangeCloth returns the number of the prop for what was taken off. Made outfit 36 gives
        // 36, but 41 has no prop and gives 0, the same as outfit 0.
        EXPECT_EQ(rig.ChangeCloth(7), d.TakenOff);
        EXPECT_EQ(c.Shows("yifu1"), "yifu7");
        EXPECT_EQ(c.Shows("wangguan36"), "");
        EXPECT_EQ(rig.Look().ClothIndex, 7);

        // The made clothes' own prop (or, for outfits that are none, outfit 0) puts them back.
        const int back = d.TakenOff ? d.TakenOff : 0;
        EXPECT_EQ(rig.ChangeCloth(back), 7);
        EXPECT_EQ(c.Shows("yifu1"), ownTop);
        // Of these cases only outfit 36 fills this slot, so it must have emptied under outfit 7
        // and be filled again now.
        EXPECT_EQ(c.Shows("wangguan36"), d.EditorOutfit == 36 ? "wangguan" : "");
        // Made clothes are kept as index 0 whatever their number: after 36, then 7, then 36 again,
        // the index is 0 and not 36.
        EXPECT_EQ(rig.Look().ClothIndex, 0);
    }
}

TEST_F(CreatedLookTest, APotionTintsTheMadeHeadAndNormalBringsBackTheEditorsColour) {
    CharacterData look = Made(2, 5);
    // Fixes the colour that the random fill chose, so the expected tint can be asked for by
    // number.
    look.ID_skinColor = 12;
    Character c = Person(look);
    SpineControl& rig = Rig(c);
    const glm::vec4 own = CharacterCreation::SkinColor(12);
    EXPECT_EQ(c.Skeleton().FindSlot("tou")->Color, own);

    rig.SetSkinColor({0.2f, 0.8f, 0.4f, 1});
    for (const char* slot : {"tou", "shenti", "zuoshou"})
        EXPECT_EQ(c.Skeleton().FindSlot(slot)->Color, glm::vec4(0.2f, 0.8f, 0.4f, 1)) << slot;
    EXPECT_TRUE(rig.Look().OverrideColor);

    rig.RestoreSkinColor();
    for (const char* slot : {"tou", "shenti", "youtui"})
        EXPECT_EQ(c.Skeleton().FindSlot(slot)->Color, own) << slot;
    // The flag must be cleared along with the colour, since a record that still has it set starts
    // out tinted, as the second half of this test shows.
    EXPECT_FALSE(rig.Look().OverrideColor);

    // A tint kept in the record, and a size a potion gave, hold from the start.
    look.OverrideColor = true;
    // ID_skinColor is still 12 in this record, so the stored tint has to win over it when the rig
    // starts.
    look.HexColor = 0x336699;
    look.ChangeSize = true;
    // The first character has already started from the old record, so a new one is needed to see
    // what is applied at the start.
    CharacterRoom fresh;
    Character tinted = fresh.Human({0, 0}, 1, "made", 0);
    *tinted.Parts.Object->MavuSave->My_CharacterData = look;
    fresh.Frames(2);
    EXPECT_EQ(tinted.Skeleton().FindSlot("tou")->Color, CharacterRigModule::HexToColor(0x336699));
    EXPECT_EQ(tinted.Parts.Selection->DefaultScale, glm::vec3(ShrunkHumanScale));
    // The hair keeps its made number, so tint and size do not push the character back to a stock
    // look.
    EXPECT_EQ(tinted.Shows("toufa1"), "toufa" + std::to_string(look.ID_toufa));
}

// One character goes through each state in turn, and the made face is checked after each, so
// something left over from one state shows up in the next.
TEST_F(CreatedLookTest, ExpressionsEatingAndSleepTakeTheMadeFaceAndGiveItBack) {
    const CharacterData look = Made(4, 5);
    Character c = Person(look);
    SpineControl& rig = Rig(c);
    // The expected names are built from the record because the random fill chose the numbers.
    const std::string eyes = "yanjing" + std::to_string(look.ID_yanjing);
    const std::string mouth = "zui" + std::to_string(look.ID_zui);
    ASSERT_EQ(c.Shows("yanjing"), eyes);
    ASSERT_EQ(c.Shows("zui2"), mouth);

    rig.SetBiaoqing("ku");
    EXPECT_TRUE(rig.EmoteShowing);
    EXPECT_EQ(c.Shows("yanjing"), "");
    EXPECT_EQ(c.Shows("zui2"), "");
    EXPECT_EQ(c.Shows("kuyanjing"), "kuyanjing");
    rig.CancelBiaoqing();
    room.Frame();  // the mouth comes back through the mouth base
    EXPECT_EQ(c.Shows("yanjing"), eyes);
    EXPECT_EQ(c.Shows("zui2"), mouth);

    rig.SetBiaoqing("paopao");  // blowing bubbles keeps the eyes
    EXPECT_EQ(c.Shows("yanjing"), eyes);
    rig.CancelBiaoqing();

    rig.SetOpenMouse();
    EXPECT_EQ(c.Shows("zui2"), "");
    EXPECT_EQ(c.Shows("chidongxi"), "chidongxi");
    rig.SetDefaultMouse();
    // Checked with no frame in between: unlike the return from an expression above,
    // SetDefaultMouse puts the made mouth back at once.
    EXPECT_EQ(c.Shows("zui2"), mouth);

    rig.Sleep({0, 3, 0}, false);
    // The closed eyes carry the number of the made eyes, so each pair of eyes has a closed form of
    // its own.
    EXPECT_EQ(c.Shows("yanjing"), "biyan" + std::to_string(look.ID_yanjing));
    rig.WakeUp();
    EXPECT_EQ(c.Shows("yanjing"), eyes);
}

// The made hat and a worn hat share the slot maozi1. Wearing one must replace the made hat, and
// taking it off must bring back number 3 and not leave the slot empty.
TEST_F(CreatedLookTest, TheMadeHatGivesWayToAWornHatAndComesBack) {
    Prop floor = room.Floor(0);
    floor.Base()->SnapWithHuman = true;
    Character c = Person(Made(2, 5, 3));
    room.Frames(2);
    EXPECT_EQ(c.Shows("maozi1"), "maozi3");
    EXPECT_EQ(Rig(c).OwnHat(), "maozi3");

    Prop hat = room.Small("crown747", {4, 0});
    hat.Find->FindKey = "head";
    room.Frame();
    room.Carry(hat, glm::vec2(c.Head->GetNode().WorldPosition()));
    ASSERT_EQ(hat.On(), c.Head);
    // The attachment shown has a different name from the prop, so the worn hat cannot be checked
    // by the name crown747.
    EXPECT_EQ(c.Shows("maozi1"), "huangguan");

    room.Carry(hat, {4, 0});
    room.Frame();
    EXPECT_EQ(c.Shows("maozi1"), "maozi3");
}

TEST_F(CreatedLookTest, ADamagedHeadNameShowsTheSquareHead) {
    CharacterData look = Made(5, 5);
    look.ID_tou = "tou9";
    // Must exist before the character is made, since the warning is logged while its rig starts.
    engine::LogCapture log;
    Character c = Person(look);
    // An unknown head falls back to the plain tou, so a damaged record still gives a character
    // with a head.
    EXPECT_EQ(c.Shows("tou"), "tou");
    EXPECT_TRUE(log.Contains("no head \"tou9\"", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace game::testing
