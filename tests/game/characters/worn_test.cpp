// What characters wear: an outfit dropped on the body dresses the character, and hats, masks
// and beards on the head are drawn by the skeleton while the props hide.
#include <gtest/gtest.h>

#include "character_room.h"
#include "game/characters/cloth_control.h"

namespace game::testing {
namespace {

class WornTest : public ::testing::Test {
protected:
    void SetUp() override {
        floor.Base()->SnapWithHuman = true;
        room.Seconds(1.2f);  // the body base takes clothes a second after the first outfit
    }
    // A prop with `name` that goes on the head.
    Prop HeadProp(const std::string& name) {
        Prop p = room.Small(name, {4, 0});
        p.Find->FindKey = "head";
        room.Frame();
        return p;
    }
    CharacterRoom room;
    Prop floor = room.Floor(0);
    Character human = room.Human({0, 0}, 1, "human", 8);
};

TEST_F(WornTest, AnOutfitOnTheBodyDressesTheCharacterAndTheBodyWaitsASecond) {
    PropSpec spec;
    spec.Name = "dress";
    spec.Foot = {4, 0};
    spec.Size = {0.8f, 0.6f};
    spec.Sprite = true;
    spec.Build = [](engine::Node& root) { root.AddComponent<ClothControl>()->ClothIndex = 2; };
    Prop dress = room.Add(spec);
    dress.Find->IsCloth = true;
    room.Frame();
    engine::Handle<engine::Node> dressNode = dress.Node;
    EXPECT_EQ(dress.Sprite->Sprite, "");  // nothing folded it yet

    room.Grab(dress, dress.FootPosition());
    EXPECT_EQ(dress.Sprite->Sprite, "clothhang/yifu2.svg");  // unfolded in the hand
    room.DragTo(dress, glm::vec2(human.Body->GetNode().WorldPosition()));
    room.Release(dress);
    room.Frames(3);

    EXPECT_FALSE(dressNode);
    EXPECT_EQ(human.Rig->Look().ClothIndex, 2);
    EXPECT_EQ(human.Shows("yifu1"), "yifu2");
    EXPECT_FALSE(human.Body->IgnoreLimit);
    room.Seconds(1.1f);
    EXPECT_TRUE(human.Body->IgnoreLimit);
}

struct HatCase {
    const char* Name;
    const char* Hat;  // "" for none
};

TEST_F(WornTest, AHatOnTheHeadIsDrawnByTheSkeletonWhileThePropHides) {
    const HatCase hats[] = {{"hat840", "maozi1"},
                            {"crown747", "huangguan"},
                            {"cap21", "maozi3"},
                            {"cap3", "maozi2"},
                            {"plain", ""}};
    for (const HatCase& h : hats) EXPECT_STREQ(MaskScaler::HatOf(h.Name), h.Hat) << h.Name;

    Prop hat = HeadProp("hat840");
    room.Carry(hat, glm::vec2(human.Head->GetNode().WorldPosition()));
    ASSERT_EQ(hat.On(), human.Head);
    EXPECT_FALSE(hat.Sprite->Enabled());
    EXPECT_EQ(human.Shows("maozi1"), "maozi1");

    room.Carry(hat, {4, 0});
    room.Frame();
    EXPECT_TRUE(hat.Sprite->Enabled());
    EXPECT_EQ(human.Shows("maozi1"), "");
}

TEST_F(WornTest, AHeadPropsExpressionLastsWhileItIsWornAndKeepsItBehindTheFace) {
    Prop pipe = HeadProp("pipe9");
    room.Carry(pipe, glm::vec2(human.Head->GetNode().WorldPosition()));
    ASSERT_EQ(pipe.On(), human.Head);
    auto* caller = human.Head->GetNode().GetComponent<HeadEmoteCaller>();
    EXPECT_TRUE(caller->Attaching);
    EXPECT_TRUE(human.Rig->EmoteShowing);
    EXPECT_EQ(human.Shows("paopao"), "paopao");
    EXPECT_EQ(pipe.Sprite->OrderInLayer, human.Renderer->OrderInLayer - 1);
    EXPECT_TRUE(caller->IsSequenceRunning("KeepOrder"));

    // A timed expression takes over; the pipe's comes back once it ends.
    human.Rig->SetBiaoqing("jinbi");
    room.Seconds(3.2f);
    EXPECT_EQ(human.Shows("paopao"), "paopao");

    room.Carry(pipe, {4, 0});
    room.Frame();
    EXPECT_FALSE(caller->Attaching);
    EXPECT_FALSE(human.Rig->EmoteShowing);
    EXPECT_FALSE(caller->IsSequenceRunning("KeepOrder"));
}

}  // namespace
}  // namespace game::testing
