// The human rig in a room: sitting on chairs, standing up when carried off, hands that rise
// for what they hold and drop when it is taken, eating, and the limb swing.
#include <gtest/gtest.h>

#include <cmath>

#include "character_room.h"
#include "engine/input/input.h"
#include "game/core/global_parameter_helpers.h"

namespace game::testing {
namespace {

using Animations = CharacterRig::Animations;

// The name of the animation current on `track`, or "" when the track is empty.
std::string Current(const Character& c, int track) {
    const engine::TrackEntry* entry = c.State().GetCurrent(track);
    return entry ? entry->GetAnimation().Name : "";
}

// Reads the hip's height from the renderer's world position, so the character's place and scale
// both count. The bone lookup is dereferenced unchecked, so the rig must have a bone named "bone".
float HipY(const Character& c) {
    return c.Renderer->BoneWorldPosition(*c.Skeleton().FindBone("bone")).y;
}

// Shared ground for the rig tests. The floor is made from the room, so room must stay declared
// above floor: members are initialized in declaration order.
class SpineControlTest : public ::testing::Test {
protected:
    void SetUp() override { floor.Base()->SnapWithHuman = true; }
    CharacterRoom room;
    Prop floor = room.Floor(0);
};

struct SizeCase {
    float BuiltScale;  // the character's size when it starts
    float LaterScale;  // its size when it is put on the chair (a potion changed it)
};

// Runs the sitting test once per size pair, on the same floor setup as the other tests.
class SittingTest : public SpineControlTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SittingTest, ACharacterDroppedOnAChairSitsWithItsHipOnTheSeat) {
    const SizeCase size = GetParam();
    Character human = room.Human({4, 0}, size.BuiltScale);
    Prop chair = room.Chair({-3, 1.5f});
    // Half a second lets the rig set itself up at BuiltScale. The size changes only after that,
    // which is what separates the two fields of the case.
    room.Seconds(0.5f);
    ASSERT_TRUE(human.Rig->Rigged());
    // The node's scale and the selection's default scale are changed together, so that both hold
    // the later size before the character is picked up.
    human.Parts.Node->SetLocalScale({size.LaterScale, size.LaterScale, 1});
    human.Parts.Selection->DefaultScale = {size.LaterScale, size.LaterScale, 1};

    room.Carry(human.Parts, {-3, 1.7f});

    EXPECT_EQ(human.Parts.On(), chair.Base());
    EXPECT_EQ(Current(human, SpineControl::LegIndex), "Sit");
    // A mix of 1 on both leg constraints together with an inactive leg control is the seated
    // state: the legs are held in the pose and do not swing.
    EXPECT_FLOAT_EQ(human.Mix("zuotuikongzhi"), 1);
    EXPECT_FLOAT_EQ(human.Mix("youtuikongzhi"), 1);
    EXPECT_FALSE(human.Rig->LeftLegControl->Active());
    // The offset has to follow the size at the moment of sitting. For {0.5, 1} it must be 1.0; a
    // value kept from the start would be 0.5 and fail here.
    EXPECT_NEAR(human.Rig->HipOffset(), 1.0f * size.LaterScale, 1e-4f);
    // The seat is at y = 1.5, so the hip ends there at every size, even though the offset above
    // differs from case to case.
    EXPECT_NEAR(HipY(human), 1.5f, 0.02f);
}

// Unchanged, shrunk, grown back from half size, and grown past the normal size.
INSTANTIATE_TEST_SUITE_P(Sizes, SittingTest,
                         ::testing::Values(SizeCase{1, 1}, SizeCase{1, 0.5f}, SizeCase{0.5f, 1},
                                           SizeCase{1, 1.5f}));

TEST_F(SpineControlTest, APickedUpCharacterStandsAndItsLegsSwingAgain) {
    Character human = room.Human({4, 0});
    room.Chair({-3, 1.5f});
    room.Seconds(0.5f);
    room.Carry(human.Parts, {-3, 1.7f});
    ASSERT_EQ(Current(human, SpineControl::LegIndex), "Sit");

    room.Grab(human.Parts, human.Parts.FootPosition() + glm::vec2(0, 1));
    room.DragTo(human.Parts, {3, 1});
    // Checked while the character is still held: standing up starts with the carry, not with the
    // landing.
    EXPECT_EQ(Current(human, SpineControl::LegIndex), "Stand");
    room.Release(human.Parts);
    // Leaves time both to land and to finish Stand. The leg controls below are active again only
    // once that animation is over.
    room.Seconds(1.5f);

    EXPECT_EQ(human.Parts.On(), floor.Base());
    EXPECT_TRUE(human.Rig->LeftLegControl->Active());
    EXPECT_TRUE(human.Rig->RightLegControl->Active());
    EXPECT_FLOAT_EQ(human.Mix("zuotuikongzhi"), 0);
    EXPECT_FLOAT_EQ(human.Mix("youtuikongzhi"), 0);
}

TEST_F(SpineControlTest, ACupInTheRightHandRaisesItAndIsDrawnInFrontUntilTakenOut) {
    Character human = room.Human({0, 0});
    PropSpec cupSpec;
    cupSpec.Name = "cup";
    cupSpec.Foot = {5, 0};
    cupSpec.Size = {0.4f, 0.4f};
    // The cup needs a sprite here because the test compares its sorting layer and order with the
    // character's.
    cupSpec.Sprite = true;
    Prop cup = room.Add(cupSpec);
    room.Seconds(0.5f);
    engine::Skeleton& skeleton = human.Skeleton();
    // The resting angles are taken after the rig has settled and before the cup arrives, since the
    // raise turns these same three bones.
    const float rest[3] = {skeleton.FindBone("bone10")->Rotation,
                           skeleton.FindBone("bone11")->Rotation,
                           skeleton.FindBone("bone12")->Rotation};

    room.Carry(cup, glm::vec2(human.RightHand->GetNode().WorldPosition()));

    ASSERT_EQ(cup.On(), human.RightHand);
    EXPECT_EQ(Current(human, SpineControl::RightHandIndex), "RightHandRaise");
    EXPECT_TRUE(human.Rig->RightArmControl->Active());  // the raise is over: held
    // RightHandRaise is still the current animation on the track although it has finished, so the
    // mix going back to 0 is what shows that the raise let go of the arm.
    EXPECT_FLOAT_EQ(human.Mix("youshoukongzhi"), 0);
    EXPECT_EQ(cup.Sprite->SortingLayer, human.Renderer->SortingLayer);
    EXPECT_GT(cup.Sprite->OrderInLayer, human.Renderer->OrderInLayer);
    // The hand base rides on the hand.
    const glm::vec3 hand = human.Renderer->BoneWorldPosition(*skeleton.FindBone("bone12"));
    EXPECT_NEAR(glm::distance(hand, human.RightHand->GetNode().WorldPosition()), 0, 0.05f);

    room.Carry(cup, {4, 0});

    EXPECT_EQ(cup.On(), floor.Base());
    EXPECT_EQ(Current(human, SpineControl::RightHandIndex), "RightHandDrop");
    EXPECT_FLOAT_EQ(human.Mix("youshoukongzhi"), 0);
    // Raw angles are compared without ClampAngle, so a bone that came back a full turn away would
    // fail.
    EXPECT_NEAR(skeleton.FindBone("bone10")->Rotation, rest[0], 1e-3f);
    EXPECT_NEAR(skeleton.FindBone("bone11")->Rotation, rest[1], 1e-3f);
    EXPECT_NEAR(skeleton.FindBone("bone12")->Rotation, rest[2], 1e-3f);
}

TEST_F(SpineControlTest, AHandKeepsItsRaisedPoseForAsLongAsItHoldsSomething) {
    // Both passes share one room, so the places are mirrored: 8 and 3 for the right hand, then -8
    // and -3 for the left.
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left" : "right");
        Character human = room.Human({left ? -8.0f : 8.0f, 0});
        PropSpec cupSpec;
        cupSpec.Name = "cup";
        cupSpec.Foot = {left ? -3.0f : 3.0f, 0};
        cupSpec.Size = {0.4f, 0.4f};
        Prop cup = room.Add(cupSpec);
        room.Seconds(0.5f);
        BaseControl* hand = left ? human.LeftHand : human.RightHand;
        // The resting height is read before the cup is carried over, as the hand base moves with
        // the arm.
        const float restY = hand->GetNode().WorldPosition().y;

        room.Carry(cup, glm::vec2(hand->GetNode().WorldPosition()));
        ASSERT_EQ(cup.On(), hand);
        const float raisedY = hand->GetNode().WorldPosition().y;
        EXPECT_GT(raisedY, restY + 0.1f);
        room.Seconds(2);  // standing still, the arm does not swing back down
        EXPECT_NEAR(hand->GetNode().WorldPosition().y, raisedY, 1e-3f);
    }
}

TEST_F(SpineControlTest, EatingPlaysOnceAndIgnoresRequestsWhileItLasts) {
    Character human = room.Human({0, 0});
    room.Seconds(0.2f);
    engine::TrackListeners& complete = human.State().Complete;

    human.Rig->PlayAnimation(Animations::Eat);
    // The second request comes while Eating is set and must change nothing. Had it registered its
    // handler again, the count below would be 2.
    human.Rig->PlayAnimation(Animations::Eat);

    EXPECT_TRUE(human.Rig->Eating);
    EXPECT_EQ(Current(human, SpineControl::FaceIndex), "Eat");
    EXPECT_EQ(complete.Count({human.Rig, 5}), 1u);
    room.Seconds(3);
    EXPECT_FALSE(human.Rig->Eating);
    // The handler takes itself off when the animation completes; otherwise each meal would leave
    // one more behind.
    EXPECT_EQ(complete.Count({human.Rig, 5}), 0u);
}

TEST_F(SpineControlTest, OnlyTheHandlersOwnTrackUnlocksALimb) {
    Character human = room.Human({0, 0});
    room.Seconds(0.2f);
    CharacterRigModule& rig = *human.Rig;

    // The end of an animation on the expression track does not unlock a rising arm.
    rig.PlayAnimation(Animations::LeftHandRaise);
    human.State().SetAnimation(10, "JinBi", false);
    // Freezes the raise so that it cannot complete by itself. Any completion during the next three
    // seconds comes from track 10, and the arm must stay locked through it.
    human.State().GetCurrent(SpineControl::LeftHandIndex)->TimeScale = 0;
    room.Seconds(3);
    EXPECT_FALSE(rig.LeftArmControl->Active());
    EXPECT_FLOAT_EQ(human.Mix("zuoshoukongzhi"), 1);

    // The end of Sit keeps the legs locked.
    rig.PlayAnimation(Animations::Sit);
    room.Seconds(2);
    EXPECT_FALSE(rig.LeftLegControl->Active());
    EXPECT_FLOAT_EQ(human.Mix("zuotuikongzhi"), 1);

    // Sit while standing up: the legs stay seated.
    rig.PlayAnimation(Animations::Stand);
    // Stand has already registered its wish to unlock the legs when Sit replaces it. What is left
    // of that request must not free them after the character is seated.
    rig.PlayAnimation(Animations::Sit);
    room.Seconds(2);
    EXPECT_FALSE(rig.RightLegControl->Active());
}

TEST_F(SpineControlTest, ADropBeforeTheRaiseEndsRestoresTheRestPose) {
    Character human = room.Human({0, 0});
    room.Seconds(0.2f);
    engine::Bone& b6 = *human.Skeleton().FindBone("bone6");
    const float rest = human.Rig->LeftArmRest[0];

    human.Rig->PlayAnimation(Animations::LeftHandRaise);
    human.Rig->PlayAnimation(Animations::LeftHandRaise);  // registered twice: runs twice
    EXPECT_EQ(human.State().Complete.Count({human.Rig, 0}), 2u);
    // Two frames are far too few for the raise to end, so its handlers are still registered when
    // the drop arrives.
    room.Frames(2);
    human.Rig->PlayAnimation(Animations::LeftHandDrop);
    // Each drop takes off one of the two raise handlers: 2, then 1, then 0. A handler left over
    // could act on a later completion.
    EXPECT_EQ(human.State().Complete.Count({human.Rig, 0}), 1u);
    human.Rig->PlayAnimation(Animations::LeftHandDrop);  // the L key's drop, repeated
    EXPECT_EQ(human.State().Complete.Count({human.Rig, 0}), 0u);
    room.Seconds(2);

    EXPECT_TRUE(human.Rig->LeftArmControl->Active());
    EXPECT_FLOAT_EQ(human.Mix("zuoshoukongzhi"), 0);
    // Both sides go through ClampAngle because the same pose can be stored a full turn apart: -10
    // and 350 both become 350.
    EXPECT_NEAR(ClampAngle(b6.Rotation), ClampAngle(rest), 1e-3f);
}

TEST(SpineControlKeys, TheLKeyDropsTheLeftHandOnlyWithDebugKeys) {
    for (const bool debugKeys : {false, true}) {
        // Each pass builds its own room, so a drop played in one cannot be seen in the other.
        CharacterRoom room;
        room.Floor(0).Base()->SnapWithHuman = true;
        Character human = room.Human({0, 0});
        room.Seconds(0.2f);
        engine::Input& input = room.world.Service<engine::Input>();
        input.SetDebugKeys(debugKeys);
        // The order matters: the press is reported, BeginFrame opens the input frame, and only
        // then does the room run the frame in which the rig can react.
        input.KeyPressed("L");
        input.BeginFrame();
        room.Frame();
        // One check serves both passes: with debug keys off, the comparison must be false, so the
        // left hand's track must hold something other than the drop.
        EXPECT_EQ(Current(human, SpineControl::LeftHandIndex) == "LeftHandDrop", debugKeys)
            << "debug keys " << debugKeys;
    }
}

TEST_F(SpineControlTest, AnArmReachesForAnObjectCarriedOverItsHand) {
    Character human = room.Human({0, 0});
    PropSpec cupSpec;
    cupSpec.Name = "cup";
    cupSpec.Foot = {5, 0};
    cupSpec.Size = {0.4f, 0.4f};
    Prop cup = room.Add(cupSpec);
    room.Seconds(0.5f);

    // Read before the drag because the arm moves as it reaches, which would shift the target.
    const glm::vec2 hand = glm::vec2(human.LeftHand->GetNode().WorldPosition());
    room.Grab(cup, cup.FootPosition());
    room.DragTo(cup, hand, 5);
    // The cup has not been released, so the hand is only its previewed base. The reach starts from
    // that preview, before anything is attached.
    ASSERT_EQ(cup.Find->BasePreview.Get(), human.LeftHand);
    EXPECT_EQ(human.Rig->LeftArmControl->PendingAttach.Get(), cup.Find);
    room.Frames(120);
    const float a = human.Rig->LeftArm->Rotation;
    // The angle is checked as a range, 125 to 135 degrees, because the reaching arm need not rest
    // at one fixed value.
    EXPECT_GE(a, 125 - 1e-3f);
    EXPECT_LE(a, 135 + 1e-3f);
}

}  // namespace
}  // namespace game::testing
