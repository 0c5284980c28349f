// Which character a hand, a mouth or a seat belongs to when one character holds another: always
// the nearest, whatever the kinds; and a base for small things takes a small dwarf even when a
// human carries it.
#include <gtest/gtest.h>

#include "character_room.h"

namespace game::testing {
namespace {

struct Pair {
    CharacterRoom room;
    Character human = room.Human({-4, 0});
    Character dwarf = room.Dwarf({4, 0});
    Pair() { room.Seconds(0.2f); }
};

TEST(RigChoice, ThePartsOfAHeldCharacterBelongToItNotToItsHolder) {
    for (bool dwarfHolds : {true, false}) {
        Pair pair;
        Character& holder = dwarfHolds ? pair.dwarf : pair.human;
        Character& held = dwarfHolds ? pair.human : pair.dwarf;
        held.Parts.Node->SetParent(&holder.RightHand->GetNode(), true);
        for (const BaseControl* part : {held.LeftHand, held.Mouth, held.Body, held.Head})
            EXPECT_EQ(RigAbove(part->GetNode()), held.Rig) << part->GetNode().Name;
        EXPECT_EQ(RigAbove(holder.Mouth->GetNode()), holder.Rig);
        EXPECT_EQ(RigAbove(*pair.room.world.CreateNode("nobody")), nullptr);

        // A cup put in the held one's hand raises that hand, not the holder's.
        Prop cup = pair.room.Small("cup", {0, 0});
        pair.room.Frame();
        held.LeftHand->Attach(*cup.Find);
        const engine::TrackEntry* raised = held.State().GetCurrent(1);
        ASSERT_NE(raised, nullptr) << (dwarfHolds ? "human held" : "dwarf held");
        EXPECT_EQ(raised->GetAnimation().Name, "LeftHandRaise");
        EXPECT_EQ(holder.State().GetCurrent(1), nullptr);
    }
}

TEST(RigChoice, ABaseForSmallThingsTakesADwarfACarryingHumanOrNot) {
    Pair pair;
    Prop shelf = pair.room.Surface("shelf", {0, 6}, 4);
    BaseControl& small = *shelf.Base();
    small.MyBaseAttributes.SmallOnly = true;
    small.SnapWithHuman = true;
    EXPECT_TRUE(small.CanbeSnapped(*pair.dwarf.Parts.Find));
    EXPECT_FALSE(small.CanbeSnapped(*pair.human.Parts.Find));
    pair.dwarf.Parts.Node->SetParent(&pair.human.RightHand->GetNode(), true);
    EXPECT_TRUE(small.CanbeSnapped(*pair.dwarf.Parts.Find));
    // A potion's size change turns both around.
    pair.dwarf.Parts.Object->MavuSave->My_CharacterData->ChangeSize = true;
    pair.human.Parts.Object->MavuSave->My_CharacterData->ChangeSize = true;
    EXPECT_FALSE(small.CanbeSnapped(*pair.dwarf.Parts.Find));
    EXPECT_TRUE(small.CanbeSnapped(*pair.human.Parts.Find));
}

}  // namespace
}  // namespace game::testing
