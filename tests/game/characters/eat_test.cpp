// Feeding a character: food held to the mouth opens it, food put on it is eaten with the eating
// animation, and food named for a feeling leaves that expression afterwards.
#include <gtest/gtest.h>

#include "character_room.h"

namespace game::testing {
namespace {

// Feeds one human by the same steps a player would take: grab the food, drag it to the mouth,
// release it and let time pass. The tests follow the mouth slots, the Eating flag and the scale of
// the food, which shrinks bite by bite until its node is destroyed. They rely on the rig having
// started, so SetUp lets half a second pass before a test body runs. Timing comes from
// EatControl's constants where bites are counted and from plain waits elsewhere.
class EatTest : public ::testing::Test {
protected:
    void SetUp() override {
        floor.Base()->SnapWithHuman = true;
        room.Seconds(0.5f);
    }
    // Asks for the position on each call, since the mouth is part of a moving rig.
    glm::vec2 MouthAt() const { return glm::vec2(human.Mouth->GetNode().WorldPosition()); }

    CharacterRoom room;
    Prop floor = room.Floor(0);
    // Declared last because its initialiser needs room to exist already.
    Character human = room.Human({0, 0});
};

TEST_F(EatTest, FoodHeldToTheMouthOpensItAndFoodPutOnItIsEaten) {
    Prop cake = room.Small("cake", {3, 0}, true);
    room.Frame();
    engine::Handle<engine::Node> cakeNode = cake.Node;
    room.Grab(cake, cake.FootPosition());
    room.DragTo(cake, MouthAt());
    // The cake is still held here, so the mouth is only the base it would land on; that alone must
    // open it.
    ASSERT_EQ(cake.Find->BasePreview.Get(), human.Mouth);
    EXPECT_EQ(human.Shows("chidongxi"), "chidongxi");
    EXPECT_EQ(human.Shows("zui1"), "");

    room.Release(cake);
    room.Frames(3);

    // Bite by bite, chewing: a quarter gone at each bite, until it is gone.
    const float whole = cakeNode->LocalScale().x / 0.75f;
    EXPECT_TRUE(human.Rig->Eating);
    ASSERT_NE(human.State().GetCurrent(4), nullptr);
    EXPECT_EQ(human.State().GetCurrent(4)->GetAnimation().Name, "Eat");
    // The first bite fell within the three frames above, which is why the scale is divided by 0.75
    // to find the whole. One interval later it is at half: 1, then 0.75, then 0.5.
    room.Seconds(EatControl::BiteSeconds);
    ASSERT_TRUE(cakeNode);
    EXPECT_NEAR(cakeNode->LocalScale().x, whole * 0.5f, 1e-4f);
    // Together with the wait above this makes Bites full intervals after the first bite, enough
    // for the last one.
    room.Seconds(EatControl::BiteSeconds * (EatControl::Bites - 1));
    EXPECT_FALSE(cakeNode);
    EXPECT_TRUE(human.Mouth->Attachments.empty());
    // The eating state may outlast the food, so the mouth is checked only after a further wait.
    room.Seconds(3);
    EXPECT_FALSE(human.Rig->Eating);
    EXPECT_EQ(human.Shows("zui1"), "zui1");
    EXPECT_EQ(human.Shows("chidongxi"), "");
}

TEST_F(EatTest, FoodTakenAwayBetweenBitesIsLeftWhole) {
    Prop cake = room.Small("cake", {3, 0}, true);
    room.Frame();
    engine::Handle<engine::Node> cakeNode = cake.Node;
    // Taken before the first bite, as the scale to which the cake must return.
    const glm::vec3 whole = cakeNode->LocalScale();
    room.Grab(cake, cake.FootPosition());
    room.DragTo(cake, MouthAt());
    room.Release(cake);
    room.Frames(3);
    ASSERT_EQ(cake.On(), human.Mouth);
    // Makes sure a bite was really taken; otherwise the whole size at the end would prove nothing.
    ASSERT_LT(cakeNode->LocalScale().x, whole.x) << "bitten";
    room.Carry(cake, {4, 0.5f});
    // Longer than it takes to eat a cake, so a bite still pending after the cake left would show.
    room.Seconds(1);
    ASSERT_TRUE(cakeNode);
    EXPECT_EQ(cakeNode->LocalScale(), whole);
    EXPECT_NE(cake.On(), human.Mouth);
}

TEST_F(EatTest, FoodMovedAwayFromTheMouthClosesIt) {
    Prop cake = room.Small("cake", {3, 0}, true);
    room.Frame();
    room.Grab(cake, cake.FootPosition());
    room.DragTo(cake, MouthAt());
    ASSERT_EQ(human.Shows("chidongxi"), "chidongxi");
    // The cake is never released, so the mouth must close because the food moved off and not
    // because it was eaten.
    room.DragTo(cake, {4, 3});
    EXPECT_EQ(human.Shows("chidongxi"), "");
    EXPECT_EQ(human.Shows("zui1"), "zui1");
}

TEST_F(EatTest, FoodNamedForAFeelingLeavesItOnceEaten) {
    // The feeling is taken from the end of the name: shangxin_daizhi gives daizhi although it also
    // holds shangxin, and bread gives an empty name.
    const std::pair<const char*, const char*> cases[] = {{"pie_shangxin", "shangxin"},
                                                         {"soup_daizhi", "daizhi"},
                                                         {"shangxin_daizhi", "daizhi"},
                                                         {"bread", ""}};
    for (const auto& [name, feeling] : cases) EXPECT_EQ(EatControl::ExpressionOf(name), feeling);

    Prop pie = room.Small("pie_shangxin", {3, 0}, true);
    room.Frame();
    room.Grab(pie, pie.FootPosition());
    room.DragTo(pie, MouthAt());
    room.Release(pie);
    room.Frames(3);
    EXPECT_TRUE(human.Rig->Eating);
    // The expression must wait until eating is over, since both change the mouth.
    EXPECT_FALSE(human.Rig->EmoteShowing);
    room.Seconds(2.5f);
    EXPECT_FALSE(human.Rig->Eating);
    EXPECT_TRUE(human.Rig->EmoteShowing);
    EXPECT_EQ(human.Shows("shangxinzui"), "shangxinzui");
}

TEST_F(EatTest, OnlyFoodGoesOnTheMouth) {
    // The last argument marks the prop as food. The cup is carried to the very point where a cake
    // would be taken, so only that flag can keep it off.
    Prop cup = room.Small("cup", {3, 0}, false);
    room.Frame();
    room.Carry(cup, MouthAt());
    EXPECT_NE(cup.On(), human.Mouth);
    EXPECT_FALSE(human.Rig->Eating);
}

}  // namespace
}  // namespace game::testing
