// The appliance light blinks red with a hum while anything sits on the appliance, and goes dark
// and quiet when it is emptied or switched off. The dance floor lights up and runs its chaser
// while a character stands on it, never for a prop, and stops once no character is left.
#include <gtest/gtest.h>

#include "../interaction/placement_room.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/toys/dancing_pad_control.h"
#include "game/props/toys/micro_light.h"
#include "heard_sounds.h"

namespace game {
namespace {

using testing::HeardSounds;
using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

// A fixed thing with a base on top (at y 1) and its module on a child node named `part`.
template <class Module>
Prop WithModuleOn(PlacementRoom& room, const char* name, glm::vec2 foot, const char* part) {
    // The base's offset counts from the thing's middle, not its foot: with the foot at y 0 and a
    // height of 1 the middle is at 0.5, and 0.5 more puts the base at y 1.
    PropSpec spec{name, foot, {2, 1}, {{{0, 0.5f}, {2, 0.2f}}}};
    spec.Selectable = false;
    spec.Build = [&room, part](engine::Node& root) {
        engine::Node* node = room.world.CreateNode(part, &root);
        node->AddComponent<engine::SpriteRenderer>();
        node->AddComponent<Module>();
    };
    return room.Add(spec);
}

// Each test gets a fresh room with the cup on the floor four units from the oven, so the light
// starts with nothing on it.
class ApplianceLightTest : public ::testing::Test {
protected:
    ApplianceLightTest() {
        room.Floor(0);
        oven = WithModuleOn<MicroLight>(room, "oven", {0, 0}, "Light");
        // The builder hands nothing back, so the module's node is found as the oven's last child.
        // Parenting anything else to the oven before this would fetch the wrong node.
        lightNode = oven.Node->Child(oven.Node->ChildCount() - 1);
        cup = room.Add(PropSpec{"cup", {4, 0}, {0.5f, 0.5f}, {}});
        room.Frame();
    }
    MicroLight& Light() { return *lightNode->GetComponent<MicroLight>(); }
    engine::SpriteRenderer& Glow() { return *lightNode->GetComponent<engine::SpriteRenderer>(); }

    PlacementRoom room;
    HeardSounds sounds{room};
    Prop oven, cup;
    engine::Node* lightNode = nullptr;
};

TEST_F(ApplianceLightTest, APropOnItStartsTheRedBlinkAndTheHumTakenOffBothStop) {
    EXPECT_FALSE(Glow().Enabled()) << "dark to begin with";
    room.Carry(cup, {0, 1});
    ASSERT_EQ(cup.On(), oven.Base());
    EXPECT_TRUE(Light().Blinking);
    EXPECT_TRUE(Glow().Enabled());
    EXPECT_EQ(sounds.StillLooping(), std::vector<std::string>{"11"});
    // The red goes up and down between 0.1 and 0.99, never green or blue.
    float lowest = 1, highest = 0;
    // The extremes start at opposite ends so that the first sample replaces both. The limits
    // checked afterwards, 0.15 and 0.95, are looser than 0.1 and 0.99 because a frame need not
    // land exactly on a turning point.
    for (int i = 0; i < 150; ++i) {
        room.Frame();
        lowest = std::min(lowest, Glow().Color.x);
        highest = std::max(highest, Glow().Color.x);
        EXPECT_EQ(Glow().Color.y, 0);
        EXPECT_EQ(Glow().Color.z, 0);
    }
    EXPECT_LT(lowest, 0.15f);
    EXPECT_GT(highest, 0.95f);
    room.Carry(cup, {4, 0});
    EXPECT_FALSE(Light().Blinking);
    EXPECT_FALSE(Glow().Enabled());
    EXPECT_TRUE(sounds.StillLooping().empty());
}

TEST_F(ApplianceLightTest, SwitchedOffWhileBlinkingItIsDarkAndQuietAndBlinksAgainWhenBackOn) {
    room.Carry(cup, {0, 1});
    ASSERT_TRUE(Light().Blinking);
    // The oven is switched off, not the light's own node, so the module has to react through its
    // parent. The cup stays where it is, so the blink must return later without a new placement.
    oven.Node->SetActive(false);
    room.Frame();
    EXPECT_FALSE(Light().Blinking);
    EXPECT_FALSE(Glow().Enabled());
    EXPECT_TRUE(sounds.StillLooping().empty());
    oven.Node->SetActive(true);
    room.Seconds(0.5f);
    EXPECT_TRUE(Light().Blinking);
    EXPECT_EQ(sounds.StillLooping(), std::vector<std::string>{"11"});
    // Copied before the next frame; a lamp that came back steadily lit would give the same red
    // twice.
    const float red = Glow().Color.x;
    room.Frame();
    EXPECT_NE(Glow().Color.x, red) << "it blinks";
}

class DancePadTest : public ::testing::Test {
protected:
    DancePadTest() {
        room.Floor(0);
        pad = WithModuleOn<DancingPadControl>(room, "pad", {0, 0}, "Glow");
        pad.Base()->SnapWithHuman = true;
        // Has to come before the lights and the sparkle are made: they become children of the pad
        // too, and the last child would then be one of them.
        glow = pad.Node->Child(pad.Node->ChildCount() - 1);
        // Alpha 0 is the dark state: Glow() reads only this channel, so the tests see 0 as off and
        // 1 as fully lit.
        glow->GetComponent<engine::SpriteRenderer>()->Color = {1, 1, 1, 0};
        Pad().YellowLight = glow->GetComponent<engine::SpriteRenderer>();
        for (int i = 0; i < 3; ++i) {
            lights.push_back(room.world.CreateNode("light", pad.Node));
            lights.back()->SetActive(false);
            Pad().ActiveByOrder.emplace_back(lights.back());
        }
        sparkle = room.world.CreateNode("sparkle", pad.Node);
        sparkle->SetActive(false);
        Pad().BlinkFX = sparkle;
        dancer = room.Add(PropSpec{"dancer", {5, 0}, {0.6f, 1.6f}, {}});
        dancer.Find->IsHuman = true;
        ball = room.Add(PropSpec{"ball", {-5, 0}, {0.5f, 0.5f}, {}});
        room.Frame();
    }
    DancingPadControl& Pad() { return *glow->GetComponent<DancingPadControl>(); }
    float Glow() { return Pad().YellowLight->Color.w; }
    int LightsOn() {
        int on = 0;
        for (engine::Node* light : lights) on += light->ActiveSelf();
        return on;
    }

    PlacementRoom room;
    Prop pad, dancer, ball;
    engine::Node* glow = nullptr;
    std::vector<engine::Node*> lights;
    engine::Node* sparkle = nullptr;
};

TEST_F(DancePadTest, APropStartsNothing) {
    room.Carry(ball, {0, 1});
    ASSERT_EQ(ball.On(), pad.Base());
    room.Seconds(1.5f);
    EXPECT_FALSE(Pad().ManStanding);
    EXPECT_EQ(Glow(), 0);
    EXPECT_EQ(LightsOn(), 0);
}

TEST_F(DancePadTest, ACharacterStartsTheGlowAndTheChaserWhichStopsWhenNoCharacterIsLeft) {
    // The base spans x -1 to 1. The ball takes 0.35 to 0.85 and the dancer -0.7 to -0.1, so both
    // fit side by side without touching.
    room.Carry(ball, {0.6f, 1});
    room.Carry(dancer, {-0.4f, 1});
    ASSERT_EQ(dancer.On(), pad.Base());
    EXPECT_TRUE(Pad().ManStanding);
    EXPECT_EQ(Glow(), 1) << "full after a second";
    // One light at a time, in order, 0.2 s each; the sparkle blinks with every step.
    std::vector<int> order;
    bool sparkled = false, dark = false;
    for (int i = 0; i < 48; ++i) {
        room.Frame();
        EXPECT_LE(LightsOn(), 1);
        for (int k = 0; k < 3; ++k) {
            // Notes a light only when it differs from the last one noted: frames showing 0, 0, 1,
            // 1, 2 give 0, 1, 2.
            if (lights[size_t(k)]->ActiveSelf() && (order.empty() || order.back() != k))
                order.push_back(k);
        }
        (sparkle->ActiveSelf() ? sparkled : dark) = true;
    }
    // Four entries over three lights force at least one wrap, from 2 back to 0; the first entry
    // may be any light.
    ASSERT_GE(order.size(), 4u);
    for (size_t k = 1; k < order.size(); ++k) EXPECT_EQ(order[k], (order[k - 1] + 1) % 3);
    EXPECT_TRUE(sparkled && dark);
    room.Carry(dancer, {5, 0});
    EXPECT_FALSE(Pad().ManStanding) << "the ball alone does not dance";
    EXPECT_EQ(LightsOn(), 0);
    EXPECT_FALSE(sparkle->ActiveSelf());
    EXPECT_EQ(Glow(), 0) << "faded out";
}

TEST_F(DancePadTest, HiddenMidDanceItGoesDarkAndShownAgainTheChaserRunsOn) {
    room.Carry(dancer, {0, 1});
    room.Seconds(1.5f);
    ASSERT_EQ(LightsOn(), 1);
    pad.Node->SetActive(false);
    room.Frame();
    EXPECT_EQ(LightsOn(), 0);
    EXPECT_EQ(Glow(), 0);
    pad.Node->SetActive(true);
    // The dancer was not moved while the pad was hidden, so the dance must resume without a new
    // placement; 1.2 s leaves time for the one-second glow to fill.
    room.Seconds(1.2f);
    EXPECT_TRUE(Pad().ManStanding);
    EXPECT_EQ(Glow(), 1);
    std::vector<engine::Node*> seen;
    for (int i = 0; i < 40; ++i) {
        room.Frame();
        for (engine::Node* light : lights) {
            if (light->ActiveSelf() && (seen.empty() || seen.back() != light))
                seen.push_back(light);
        }
    }
    // Only that the light keeps changing is asked here; the order is checked in the test above.
    EXPECT_GE(seen.size(), 3u) << "the chaser runs again";
}

}  // namespace
}  // namespace game
