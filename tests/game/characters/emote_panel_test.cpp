// The expression panel over a character, and the small effects of a sleeper: pulsing marks and
// breathing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "character_room.h"
#include "game/characters/emote_control.h"
#include "game/characters/sleep_effects.h"

namespace game::testing {
namespace {

// Drives the expression panel and two sleep effects by stepping frames and reading back nodes,
// slots and tracks. A click on the human's rig opens the panel, SetEmote gives that rig a face and
// closes the panel, and EmoteCheck closes it by distance. Clicks are ignored while the buttons
// appear, so the panel test waits out each opening before it goes on. The other tests need no
// character: one looks for picture files, the other steps a bare world.
class EmotePanelTest : public ::testing::Test {
protected:
    EmotePanelTest() {
        engine::Node* node = room.world.CreateNode("panel");
        // Three buttons are enough: SetEmote is later given indices up to 6, so a choice does not
        // need a child node of its own.
        for (int i = 0; i < 3; ++i) room.world.CreateNode("button", node)->SetActive(false);
        panel = node->AddComponent<EmoteControl>();
        room.Frames(2);
    }
    // Must stay declared before the human, whose initializer calls into the room.
    CharacterRoom room;
    Character human = room.Human({0, 0});
    EmoteControl* panel = nullptr;
};

TEST_F(EmotePanelTest, ItsButtonsAppearOneByOneAndIgnoreClicksMeanwhile) {
    ASSERT_EQ(EmoteControl::Instance(), panel);
    SpineControl& rig = static_cast<SpineControl&>(*human.Rig);
    rig.OnClick();
    EXPECT_TRUE(panel->Active);
    EXPECT_TRUE(panel->Showing);
    EXPECT_EQ(panel->CurrentSpine.Get(), &rig);
    EXPECT_TRUE(panel->GetNode().Child(0)->ActiveSelf());
    EXPECT_FALSE(panel->GetNode().Child(2)->ActiveSelf());
    rig.OnClick();  // ignored while the buttons appear
    EXPECT_TRUE(panel->Active);
    room.Seconds(0.35f);
    EXPECT_FALSE(panel->Showing);
    EXPECT_TRUE(panel->GetNode().Child(2)->ActiveSelf());

    // Each button shows its face: its eyes, its mouth and its looping animation.
    struct Button {
        int Index;
        const char* Eyes;
        const char* Mouth;
        const char* Animation;
    };
    const Button buttons[] = {{0, "xiaoyanjing", "xiaozui", "Xiao"},
                              {1, "xingxingyanyanjing", "xingxingyanzui", "XingXingYan"},
                              {2, "chanyanjing", "chanzui", "Chan"},
                              {3, "jingkongyanjing", "jingkongzui", "JingKong"},
                              {4, "kuyanjing", "kuzui", "Ku"},
                              {5, "shengqiyanjing", "shengqizui", "ShengQi"},
                              {6, "nanshouyanjing", "nanshouzui", "NanShou"}};
    // Each choice closes the ring, so it is opened again for the next.
    for (const Button& b : buttons) {
        // The ring is still open on the first pass, so index 0 is chosen without a click; later
        // passes have to reopen it.
        if (!panel->Active) {
            rig.OnClick();
            room.Seconds(0.8f);
        }
        ASSERT_TRUE(panel->Active) << b.Index;
        panel->SetEmote(b.Index);
        EXPECT_FALSE(panel->Active) << b.Index;
        // Long enough for the buttons to be hidden, yet short enough that the timed face is still
        // showing for the checks below.
        room.Seconds(0.8f);
        EXPECT_FALSE(panel->GetNode().Child(2)->ActiveSelf()) << b.Index;
        EXPECT_TRUE(rig.EmoteShowing) << b.Index;
        EXPECT_EQ(human.Shows(b.Eyes), b.Eyes) << b.Index;
        EXPECT_EQ(human.Shows(b.Mouth), b.Mouth) << b.Index;
        EXPECT_EQ(human.Shows("yanjing1"), "") << b.Index;
        const engine::TrackEntry* track = human.State().GetCurrent(10);
        ASSERT_NE(track, nullptr) << b.Index;
        EXPECT_EQ(track->GetAnimation().Name, b.Animation);
    }
    rig.OnClick();
    room.Seconds(0.8f);
    // The last face was set 0.8 + 0.8 = 1.6 s ago, so its timer has not yet removed it.
    for (int index : {7, -1}) {  // no such button: the last face stays, and so does the ring
        panel->SetEmote(index);
        EXPECT_EQ(human.Shows("nanshouzui"), "nanshouzui") << index;
        EXPECT_TRUE(panel->Active) << index;
    }

    // A touch far away closes it; one nearby does not.
    const glm::vec3 at = panel->GetNode().WorldPosition();
    // The distance is taken from the panel's own position: 400 units still counts as near, 501 as
    // far.
    panel->EmoteCheck(at + glm::vec3(400, 0, 0));
    EXPECT_TRUE(panel->Active);
    panel->EmoteCheck(at + glm::vec3(0, 501, 0));
    EXPECT_FALSE(panel->Active);
    room.Seconds(0.35f);
    EXPECT_FALSE(panel->GetNode().Child(0)->ActiveSelf());
}

TEST(EmotePanelContentTest, EveryButtonHasItsPicture) {
    const std::filesystem::path panel =
        std::filesystem::path(TALETOWN_SOURCE_DIR) / "content/characters/panel";
    for (std::string_view name : EmoteControl::ButtonExpressions)
        EXPECT_TRUE(std::filesystem::is_regular_file(panel / (std::string(name) + ".svg"))) << name;
}

TEST(SleepEffectsTest, TheMarksPulseOneAfterAnotherAndBreathingSwells) {
    engine::World world;
    engine::Node* marks = world.CreateNode("marks");
    for (int i = 0; i < 3; ++i) world.CreateNode("z", marks);
    marks->AddComponent<SleepFX>();
    engine::Node* chest = world.CreateNode("chest");
    chest->AddComponent<Huxi>();
    auto scale = [&](int i) { return marks->Child(size_t(i))->WorldScale().x; };
    for (int f = 0; f < 30; ++f) world.Step(1.0f / 60);
    EXPECT_GT(scale(0), scale(1));
    EXPECT_GT(scale(1), scale(2));
    for (int f = 0; f < 60; ++f) world.Step(1.0f / 60);
    EXPECT_LT(scale(0), 1.0f);  // past the top it shrinks again
    EXPECT_GT(scale(0), 0.0f);

    // Breathing: still for 4 s, a second of growing, then a swell of a tenth around 1.
    for (int f = 90; f < 234; ++f) world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(chest->LocalScale().x, 1.0f);
    // 270 frames are 4.5 s, half way through the growing second, hence a scale near 1.5.
    for (int f = 0; f < 36; ++f) world.Step(1.0f / 60);
    EXPECT_NEAR(chest->LocalScale().x, 1.5f, 0.05f);
    // 302 frames are just over 5 s: the growth is over and cannot spoil the extremes measured
    // next.
    for (int f = 0; f < 32; ++f) world.Step(1.0f / 60);
    // Both start outside the expected 0.9 to 1.1, so the first sample replaces them.
    float lo = 2, hi = 0;
    for (int f = 0; f < 60 * 7; ++f) {
        world.Step(1.0f / 60);
        lo = std::min(lo, chest->LocalScale().x);
        hi = std::max(hi, chest->LocalScale().x);
    }
    EXPECT_NEAR(lo, 0.9f, 0.01f);
    EXPECT_NEAR(hi, 1.1f, 0.01f);
}

}  // namespace
}  // namespace game::testing
