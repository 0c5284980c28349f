// Beds: a character put in one turns to lie down and falls asleep, with the sleep marks over the
// bed unless the bed is a coffin; taken out it wakes; a toy in bed is left alone.
#include <gtest/gtest.h>

#include <cmath>

#include "character_room.h"
#include "engine/content/template_ref.h"
#include "game/characters/bed_control.h"
#include "game/core/global_parameter.h"

namespace game {
namespace {

using testing::Character;
using testing::CharacterRoom;
using testing::Prop;
using testing::PropSpec;

// Runs beds in a simulated room: a prop carrying BedControl is built, a character or toy is
// carried onto its base, time is stepped, and the rig's Sleeping flag, sleepFX node and shown
// attachments are read back. The constructor first registers the sleep effect on a GlobalParameter
// node. Each test gets its own room, so a bed at (0, 0) meets nothing left by another test.
class BedTest : public ::testing::Test {
protected:
    BedTest() {
        auto* global = room.world.CreateNode("global")->AddComponent<GlobalParameter>();
        // Sized to SleepEffect + 1 so that the index written next exists; the other entries stay
        // default.
        global->RunTimeEffects.resize(GlobalParameter::SleepEffect + 1);
        global->RunTimeEffects[GlobalParameter::SleepEffect] = engine::TemplateRef("Effects/Sleep");
    }

    // A bed 4 wide whose mattress is at height 1, lying characters turned by 90 degrees.
    Prop Bed(const std::string& name, glm::vec2 foot) {
        PropSpec spec;
        spec.Name = name;
        spec.Foot = foot;
        spec.Size = {4, 1};
        // Offsets run from the prop's centre: with foot y 0 and height 1 the centre is at 0.5, and
        // 0.5 more puts the mattress at 1.
        spec.Bases = {{{0, 0.5f}, {4, 0.2f}}};
        spec.Build = [](engine::Node& root) {
            root.AddComponent<BedControl>()->TargetAngle = {0, 0, 90};
        };
        Prop bed = room.Add(spec);
        bed.Base()->SnapWithHuman = true;
        // Leaves room for a toy and a character on the same base.
        bed.Base()->SnapLimit = 3;
        return bed;
    }

    CharacterRoom room;
};

TEST_F(BedTest, ACharacterInBedLiesDownSleepsUnderTheMarksAndWakesWhenTakenOut) {
    struct Case {
        const char* Name;
        bool Marks;
    };
    // Both beds are built alike but for the name, so the name alone decides whether marks appear.
    for (const Case& c : {Case{"bed", true}, Case{"coffin", false}}) {
        SCOPED_TRACE(c.Name);
        Prop bed = Bed(c.Name, {0, 0});
        Character human = room.Human({-6, 0});
        room.Seconds(0.3f);

        room.Carry(human.Parts, {1, 1.3f});
        ASSERT_EQ(human.Parts.On(), bed.Base());
        room.Seconds(1);
        EXPECT_NEAR(human.Parts.Node->WorldEulerZ(), 90, 0.1f);
        EXPECT_TRUE(human.Rig->Sleeping);
        EXPECT_EQ(human.Shows("yanjing1"), "biyan1");
        engine::Node* marks = human.Rig->sleepFX.Get();
        EXPECT_EQ(marks != nullptr, c.Marks);
        if (marks) {
            // Measured from the bed, not from the sleeper at x = 1, and in x and y only, so depth
            // does not count.
            const glm::vec3 over = bed.Node->WorldPosition() + glm::vec3(1.5f, 1.5f, 0);
            EXPECT_NEAR(glm::distance(glm::vec2(marks->WorldPosition()), glm::vec2(over)), 0,
                        1e-3f);
        }

        room.Carry(human.Parts, {-6, 0.5f});
        EXPECT_NE(human.Parts.On(), bed.Base());
        room.Frames(2);
        EXPECT_FALSE(human.Rig->Sleeping);
        EXPECT_EQ(human.Rig->sleepFX.Get(), nullptr);
        EXPECT_EQ(human.Shows("yanjing1"), "yanjing1");
        // Both cases share this room and spot, so the first pair must go before the second bed is
        // built.
        room.world.Destroy(bed.Node);
        room.world.Destroy(human.Parts.Node);
        room.Frame();
    }
}

TEST_F(BedTest, ACharacterTakenOutBeforeItHasLainDownNeverFallsAsleep) {
    Prop bed = Bed("bed", {0, 0});
    Character dwarf = room.Dwarf({-6, 0});
    room.Seconds(0.3f);
    room.Grab(dwarf.Parts, dwarf.Parts.FootPosition());
    room.DragTo(dwarf.Parts, {1, 1.3f});
    room.Release(dwarf.Parts);
    // Long enough to be on the bed, far short of the second the sleeping test waits.
    room.Frames(2);
    ASSERT_EQ(dwarf.Parts.On(), bed.Base());
    room.Grab(dwarf.Parts, dwarf.Parts.FootPosition());  // picked straight out again
    ASSERT_EQ(dwarf.Parts.On(), nullptr);
    // A full second, so a sleep still pending from the bed would show.
    room.Seconds(1);
    EXPECT_FALSE(dwarf.Rig->Sleeping);
    EXPECT_EQ(dwarf.Rig->sleepFX.Get(), nullptr);
}

TEST_F(BedTest, AToyInBedIsLeftAlone) {
    Prop bed = Bed("bed", {0, 0});
    Prop teddy = room.Small("teddy", {5, 0});
    room.Frame();
    room.Carry(teddy, {0, 1.3f});
    ASSERT_EQ(teddy.On(), bed.Base());
    room.Seconds(1);
    EXPECT_NEAR(teddy.Node->WorldEulerZ(), 0, 1e-3f);
    // The bed has taken no rig as its sleeper.
    EXPECT_EQ(bed.Node->GetComponent<BedControl>()->SpineControl.Get(), nullptr);
}

TEST_F(BedTest, AToyInBedKeepsNobodyOutAndStaysWhenTheSleeperIsTakenOut) {
    Prop bed = Bed("bed", {0, 0});
    Prop teddy = room.Small("teddy", {5, 0});
    Character human = room.Human({-6, 0});
    room.Seconds(0.3f);
    // The toy goes in first, at x = -1; the mattress spans -2 to 2, so both fit.
    room.Carry(teddy, {-1, 1.3f});
    room.Carry(human.Parts, {1, 1.3f});
    ASSERT_EQ(teddy.On(), bed.Base());
    ASSERT_EQ(human.Parts.On(), bed.Base());
    room.Seconds(1);
    EXPECT_TRUE(human.Rig->Sleeping);

    room.Carry(human.Parts, {-6, 0.5f});
    room.Frames(2);
    EXPECT_EQ(teddy.On(), bed.Base());
    EXPECT_FALSE(human.Rig->Sleeping);
}

}  // namespace
}  // namespace game
