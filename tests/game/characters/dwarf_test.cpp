// The dwarf rig: its own bones for the poses, faces from numbered parts, outfits as whole skins,
// its own colours, its expressions and sleep, and gloves.
#include <gtest/gtest.h>

#include "character_room.h"
#include "game/scenes/save_manager.h"

namespace game::testing {
namespace {

using Animations = CharacterRig::Animations;

// The fixture holds a room and a floor but no dwarf, since the tests need different faces and
// outfits and make their own.
class DwarfTest : public ::testing::Test {
protected:
    void SetUp() override { floor.Base()->SnapWithHuman = true; }
    CharacterRoom room;
    Prop floor = room.Floor(0);
};

TEST_F(DwarfTest, ADwarfHoldsACupAloftAndSitsWithItsHipOnTheSeat) {
    Character dwarf = room.Dwarf({4, 0});
    room.Chair({-3, 1.2f});
    Prop cup = room.Small("cup", {6, 0});
    room.Seconds(0.5f);
    ASSERT_TRUE(dwarf.Rig->Rigged());
    EXPECT_EQ(PreferredRig(*dwarf.Parts.Object), dwarf.Rig);

    room.Carry(cup, glm::vec2(dwarf.LeftHand->GetNode().WorldPosition()));
    EXPECT_EQ(cup.On(), dwarf.LeftHand);
    // Poses play on tracks of their own: the raised arm on 1 here, sitting on 3 below and
    // expressions on 10 in the last test. One can therefore run without replacing another.
    EXPECT_EQ(dwarf.State().GetCurrent(1)->GetAnimation().Name, "LeftHandRaise");
    // The bone has to reach the hand base, so a held cup is drawn in the hand and not beside it.
    const glm::vec3 hand = dwarf.Renderer->BoneWorldPosition(*dwarf.Skeleton().FindBone("bone11"));
    EXPECT_NEAR(glm::distance(hand, dwarf.LeftHand->GetNode().WorldPosition()), 0, 0.05f);

    room.Carry(dwarf.Parts, {-3, 1.4f});
    EXPECT_EQ(dwarf.State().GetCurrent(3)->GetAnimation().Name, "Sit");
    // The dwarf was let go at 1.4 above a seat at 1.2, so the seat must set the height of the hip.
    const float hip = dwarf.Renderer->BoneWorldPosition(*dwarf.Skeleton().FindBone("bone")).y;
    EXPECT_NEAR(hip, 1.2f, 0.02f);
}

struct DwarfFace {
    int Dwarf;
    std::string Eyes, Mouth, Ears, Hair;  // "" where the dwarf has none
};

// A slot keeps its name while the attachment in it changes with the dwarf: slot zui13 holds zui16
// for dwarf 6 and nothing for dwarf 0. Parts a dwarf lacks must leave their slot empty and not
// show a neighbour's.
TEST_F(DwarfTest, EachDwarfWearsItsOwnFaceParts) {
    const DwarfFace faces[] = {{0, "yanjing10", "", "erduo10", "toufa10"},
                               {3, "yanjing13", "zui13", "", "toufa13"},
                               {4, "yanjing14", "", "erduo14", "toufa14"},
                               {6, "yanjing16", "zui16", "erduo16", "toufa16"}};
    for (const DwarfFace& f : faces) {
        CharacterRoom fresh;
        // The last two arguments are the face and the outfit. Passing the same number for both is
        // why the skin name below equals the dwarf's number.
        Character dwarf = fresh.Dwarf({0, 0}, f.Dwarf, f.Dwarf);
        fresh.Frames(2);
        EXPECT_EQ(dwarf.Shows("yanjing1"), f.Eyes) << f.Dwarf;
        EXPECT_EQ(dwarf.Shows("zui13"), f.Mouth) << f.Dwarf;
        EXPECT_EQ(dwarf.Shows("erduo1"), f.Ears) << f.Dwarf;
        EXPECT_EQ(dwarf.Shows("toufa10"), f.Hair) << f.Dwarf;
        EXPECT_EQ(dwarf.Shows("tou"), "tou");
        EXPECT_EQ(dwarf.Skeleton().GetSkin()->Name(), std::to_string(f.Dwarf));
        // The colour table is indexed by the face number, not by the outfit.
        const glm::vec4 own =
            CharacterRigModule::HexToColor(SpineControlAiRen::SkinColors[size_t(f.Dwarf)]);
        EXPECT_EQ(dwarf.Skeleton().FindSlot("tou")->Color, own);
        // The open mouth shows for every dwarf, with a mouth of its own or not.
        dwarf.Rig->SetOpenMouse();
        EXPECT_EQ(dwarf.Shows("chidongxi"), "chidongxi");
        EXPECT_EQ(dwarf.Shows("zui13"), "");
    }
}

TEST_F(DwarfTest, OutfitsAreWholeSkinsAndTheBodyBaseWaitsASecond) {
    Character dwarf = room.Dwarf({0, 0}, 2, 1);
    BaseControl* body = room.AddBase(*dwarf.Parts.Node, {{0, 1}, {1, 1}});
    dwarf.Rig->BodyBase = body;
    room.Frames(2);
    auto& rig = static_cast<SpineControlAiRen&>(*dwarf.Rig);
    // SwapSkin returns the outfit that came off, here the 1 the dwarf was made with.
    EXPECT_EQ(rig.SwapSkin(5), 1);
    EXPECT_EQ(dwarf.Skeleton().GetSkin()->Name(), "5");
    EXPECT_EQ(rig.Look().ClothIndex, 5);
    // Right after the swap the base must still be as it was; 1.1 seconds takes the clock just past
    // the one second wait.
    EXPECT_FALSE(body->IgnoreLimit);
    room.Seconds(1.1f);
    EXPECT_TRUE(body->IgnoreLimit);
}

// The dwarves who start on the track wear outfits of their own: each is drawn whole.
TEST_F(DwarfTest, TheTracksDwarvesWearWholeOutfits) {
    // The folders are set for the whole class, not for one object, so they are put back right
    // after loading and before an ASSERT can leave the test.
    SaveManager::SetFolders(TALETOWN_SOURCE_DIR "/content/startdata", "");
    auto pages = SaveManager::LoadTrackData();
    SaveManager::SetFolders("", "");
    // Both the result and what it points to can be empty, and the loop below goes through both.
    ASSERT_TRUE(pages && *pages);
    int dwarves = 0;
    for (const RecordList& page : **pages) {
        for (const auto& record : page) {
            const CharacterData& look = *record->My_CharacterData;
            if (!look.IsAiRen) continue;
            ++dwarves;
            SCOPED_TRACE(look.ClothIndex);
            Character dwarf = room.Dwarf({0, 0}, look.SkinIndex, look.ClothIndex);
            room.Frames(2);
            ASSERT_NE(dwarf.Skeleton().GetSkin(), nullptr);
            EXPECT_EQ(dwarf.Skeleton().GetSkin()->Name(), std::to_string(look.ClothIndex));
            // In a whole outfit each of these slots shows an attachment named after the slot
            // itself. A missing part reads as an empty name and fails.
            for (const char* slot : {"yifu", "zuoxiuzi", "youxiuzi", "zuokuzi", "youkuzi", "zuoxie",
                                     "youxie", "maozi"})
                EXPECT_EQ(dwarf.Shows(slot), slot);
            // The room is shared by all the records, so each dwarf is removed before the next is
            // built on the same spot.
            room.world.Destroy(&dwarf.Parts.Object->GetNode());
        }
    }
    // Without the count the test would pass on data in which no dwarf was found.
    EXPECT_EQ(dwarves, 4);
}

TEST_F(DwarfTest, ExpressionsSleepAndGloves) {
    Character dwarf = room.Dwarf({0, 0}, 1, 1);
    room.Frames(2);
    auto& rig = static_cast<SpineControlAiRen&>(*dwarf.Rig);
    // The expression empties the eye slot while it shows, so the later checks have to see both its
    // own parts go and the eyes return.
    rig.SetBiaoqing("jinbi");
    EXPECT_EQ(dwarf.Shows("jinbixingxing3"), "jinbixingxing3");
    EXPECT_EQ(dwarf.Shows("yanjing1"), "");
    EXPECT_EQ(dwarf.State().GetCurrent(10)->GetAnimation().Name, "JinBi");
    // Asleep, the expression runs its course and the face comes back with closed eyes.
    rig.Sleep({0, 0, 50}, false);
    EXPECT_TRUE(rig.EmoteShowing);
    room.Seconds(3.1f);
    EXPECT_FALSE(rig.EmoteShowing);
    EXPECT_EQ(dwarf.Shows("biyan"), "biyan12");
    EXPECT_EQ(dwarf.Shows("jinbixingxing3"), "");
    rig.WakeUp();
    EXPECT_EQ(dwarf.Shows("yanjing1"), "yanjing11");
    EXPECT_EQ(dwarf.Shows("biyan"), "");

    rig.WearGlove(3);
    // Both slots are named with a 1 whichever pair is worn; the number of the glove shows only in
    // the attachment.
    EXPECT_EQ(dwarf.Shows("zuoshoutao1"), "zuoshoutao3");
    EXPECT_EQ(dwarf.Shows("youshoutao1"), "youshoutao3");
    rig.GloveOff();
    EXPECT_EQ(dwarf.Shows("zuoshoutao1"), "");
}

}  // namespace
}  // namespace game::testing
