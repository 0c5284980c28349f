// Props held in a character's hands: a hand offset moves a prop on the hand, a pivoting prop is
// mirrored in the left hand and unmirrored once out of it.
#include <gtest/gtest.h>

#include "character_room.h"
#include "game/characters/hand_pivot_control.h"

namespace game::testing {
namespace {

// Carries small props between a human's hands and the floor and reads their scale and position
// after each move. Components added to the prop's root decide how a hand holds it:
// HandPivotControl has it mirrored in the left hand, HandOffset shifts it. Floor and human are
// made from the room, so the room must be declared first.
class HeldPropsTest : public ::testing::Test {
protected:
    void SetUp() override {
        floor.Base()->SnapWithHuman = true;
        room.Seconds(0.5f);
    }
    // Makes a prop on the floor at x = 4, away from the human. The build function adds the
    // components under test, and may be empty for a plain prop.
    Prop Held(const std::string& name, std::function<void(engine::Node&)> build) {
        PropSpec spec;
        spec.Name = name;
        spec.Foot = {4, 0};
        spec.Size = {0.4f, 0.4f};
        spec.Sprite = true;
        spec.Build = std::move(build);
        Prop p = room.Add(spec);
        // One frame passes so the new components are running before the prop is carried.
        room.Frame();
        return p;
    }
    CharacterRoom room;
    Prop floor = room.Floor(0);
    Character human = room.Human({0, 0});
};

TEST_F(HeldPropsTest, APivotingPropIsMirroredInTheLeftHandOnly) {
    Prop wand = Held("wand", [](engine::Node& root) { root.AddComponent<HandPivotControl>(); });
    ASSERT_TRUE(HasHandPivot(*wand.Object));
    room.Carry(wand, glm::vec2(human.LeftHand->GetNode().WorldPosition()));
    ASSERT_EQ(wand.On(), human.LeftHand);
    // Mirroring shows as a negative x scale.
    EXPECT_LT(wand.Node->LocalScale().x, 0);

    room.Carry(wand, glm::vec2(human.RightHand->GetNode().WorldPosition()));
    ASSERT_EQ(wand.On(), human.RightHand);
    EXPECT_GT(wand.Node->LocalScale().x, 0);

    // Back to the left hand first, so the move to the floor starts from a mirrored prop.
    room.Carry(wand, glm::vec2(human.LeftHand->GetNode().WorldPosition()));
    room.Carry(wand, {5, 0});
    EXPECT_EQ(wand.On(), floor.Base());
    EXPECT_GT(wand.Node->LocalScale().x, 0);
    // The mirroring works through the scale, so the sprite's own flip must stay off.
    EXPECT_FALSE(wand.Sprite->FlipX);
}

// Both props go to the same hand. Subtracting the plain one's place removes whatever the grip
// itself adds and leaves only the offset.
TEST_F(HeldPropsTest, AHandOffsetMovesThePropOnTheHand) {
    Prop plain = Held("plain", {});
    Prop shifted = Held("shifted", [](engine::Node& root) {
        auto* offset = root.AddComponent<HandOffset>();
        offset->OffsetX = 0.3f;
        offset->OffsetY = -0.2f;
    });
    ASSERT_EQ(HandOffsetOf(*plain.Object), std::nullopt);
    ASSERT_EQ(HandOffsetOf(*shifted.Object), glm::vec2(0.3f, -0.2f));

    room.Carry(plain, glm::vec2(human.RightHand->GetNode().WorldPosition()));
    // Measured from the hand as it stands now, since the hand may move between the two carries.
    const glm::vec2 plainAt =
        plain.Position() - glm::vec2(human.RightHand->GetNode().WorldPosition());
    // Frees the hand for the second prop.
    room.Carry(plain, {5, 0});
    room.Carry(shifted, glm::vec2(human.RightHand->GetNode().WorldPosition()));
    ASSERT_EQ(shifted.On(), human.RightHand);
    const glm::vec2 shiftedAt =
        shifted.Position() - glm::vec2(human.RightHand->GetNode().WorldPosition());
    // What remains must be the offset itself, 0.3 to the right and 0.2 down.
    EXPECT_NEAR(shiftedAt.x - plainAt.x, 0.3f, 0.05f);
    EXPECT_NEAR(shiftedAt.y - plainAt.y, -0.2f, 0.05f);
}

}  // namespace
}  // namespace game::testing
