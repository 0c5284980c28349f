// The character templates build a working character: every module and reference in place, the
// rig started, and a chair, a hand and the mouth doing their jobs.
#include <gtest/gtest.h>

#include "character_room.h"
#include "engine/content/content_errors.h"
#include "engine/content/content_library.h"

namespace game::testing {
namespace {

// Runs one test over two templates, human and dwarf, with the parameter giving the template path
// and which rig class to expect. Build instantiates the template in the room's world and gathers
// its components and named child nodes into a Character, the form in which the room's helpers take
// people. The test then lets time pass so the rig starts, and uses that one character for a cup, a
// cake and a chair in turn, so each step begins from the state the last one left.
struct TemplateCase {
    const char* Path;
    bool Dwarf;
};

class CharacterTemplateTest : public ::testing::TestWithParam<TemplateCase> {
protected:
    void SetUp() override { floor.Base()->SnapWithHuman = true; }

    // The character built from the template with its foot at `foot`.
    Character Build(glm::vec2 foot) {
        // A template can build and still report errors, so these are checked apart from the null
        // root below.
        engine::ContentErrors errors;
        engine::Node* root = engine::ContentLibrary::Default().Instantiate(
            room.world, GetParam().Path, nullptr, {foot, 50}, &errors);
        EXPECT_TRUE(errors.Empty()) << errors.Text();
        Character c;
        // An ASSERT cannot be used here because it returns nothing from a function that must
        // return a Character. The failure is recorded instead, and the ASSERT_NE on Rig in the
        // test stops the run.
        if (!root) {
            ADD_FAILURE() << GetParam().Path << " does not build";
            return c;
        }
        c.Parts.Node = root;
        c.Parts.Object = root->GetComponent<MavuObject>();
        c.Parts.Touch = root->GetComponent<TouchControl>();
        c.Parts.Selection = root->GetComponent<SelectionControl>();
        c.Parts.Move = root->GetComponent<MoveControl>();
        // The child names Bottom, zuoshou, youshou and Mouth must exist in both templates, as each
        // result is used at once.
        c.Parts.Find = root->Find("Bottom")->GetComponent<FindControl>();
        c.Renderer = root->GetComponent<engine::SkeletonRenderer>();
        // The two rig classes are separate pointer types, so one arm is cast to the shared base to
        // give the conditional a single type.
        c.Rig = GetParam().Dwarf
                    ? static_cast<CharacterRigModule*>(root->GetComponent<SpineControlAiRen>())
                    : root->GetComponent<SpineControl>();
        c.LeftHand = root->Find("zuoshou")->GetComponent<BaseControl>();
        c.RightHand = root->Find("youshou")->GetComponent<BaseControl>();
        c.Mouth = root->Find("Mouth")->GetComponent<BaseControl>();
        return c;
    }

    CharacterRoom room;
    // Must stay below room: members are initialised in the order declared, and this one calls into
    // room.
    Prop floor = room.Floor(0);
};

TEST_P(CharacterTemplateTest, ItBuildsARiggedCharacterThatSitsHoldsAndEats) {
    Character c = Build({4, 0});
    ASSERT_NE(c.Rig, nullptr);
    Prop chair = room.Chair({-3, 1.2f});
    room.Seconds(0.5f);
    ASSERT_TRUE(c.Rig->Rigged());
    EXPECT_EQ(c.Parts.Object->MavuSave->PrefabID, -50);
    EXPECT_EQ(c.Parts.Object->MavuSave->My_CharacterData->IsAiRen, GetParam().Dwarf);
    EXPECT_EQ(&c.Parts.Object->BottomNode(), &c.Parts.Find->GetNode());
    EXPECT_EQ(PreferredRig(*c.Parts.Object), c.Rig);
    glm::vec2 min, max;
    ASSERT_TRUE(c.Renderer->WorldBounds(min, max));

    // A cup in the right hand.
    Prop cup = room.Small("cup", {7, 0});
    room.Frame();
    room.Carry(cup, glm::vec2(c.RightHand->GetNode().WorldPosition()));
    EXPECT_EQ(cup.On(), c.RightHand);
    EXPECT_GT(cup.Sprite->OrderInLayer, c.Renderer->OrderInLayer);

    // Food to the mouth.
    Prop cake = room.Small("cake", {8, 0}, true);
    room.Frame();
    // Eating destroys the node, and the handle then tests false where a plain pointer would
    // dangle.
    engine::Handle<engine::Node> cakeNode = cake.Node;
    room.Grab(cake, cake.FootPosition());
    room.DragTo(cake, glm::vec2(c.Mouth->GetNode().WorldPosition()));
    room.Release(cake);
    room.Frames(3);
    EXPECT_TRUE(c.Rig->Eating);
    room.Seconds(1);
    EXPECT_FALSE(cakeNode) << "eaten in bites";

    // Onto the chair.
    room.Carry(c.Parts, {-3, 1.4f});
    EXPECT_EQ(c.Parts.On(), chair.Base());
    // The seat is at height 1.2 and the character was let go at 1.4, so a hip at 1.2 shows that
    // the seat set the height, not the drop point.
    const float hip = c.Renderer->BoneWorldPosition(*c.Skeleton().FindBone("bone")).y;
    EXPECT_NEAR(hip, 1.2f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Both, CharacterTemplateTest,
                         ::testing::Values(TemplateCase{"Characters/Human", false},
                                           TemplateCase{"Characters/Dwarf", true}));

}  // namespace
}  // namespace game::testing
