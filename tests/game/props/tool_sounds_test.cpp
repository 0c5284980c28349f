// The props that sound while they are used in the right place: each loops its effect only while
// it is held there (or sits there), and stops once it is taken away or let go.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../interaction/placement_room.h"
#include "engine/render/particle_emitter.h"
#include "game/interaction/open_control.h"
#include "game/props/effects/soap_sfx.h"
#include "game/props/effects/tool_sounds.h"
#include "game/props/effects/violin.h"
#include "heard_sounds.h"

namespace game::testing {
namespace {

// A held prop at the origin with `add` on its root.
Prop HeldProp(PlacementRoom& room, const std::function<void(engine::Node&)>& add) {
    PropSpec spec;
    spec.Size = {0.3f, 0.3f};
    spec.Build = add;
    Prop prop = room.Add(spec);
    // Runs a frame before the prop is held, so its components have started and being picked up
    // reaches them as a change.
    room.Frame();
    prop.Selection->Selected = true;
    return prop;
}

// The finger holding `prop` takes it to `at`.
void MoveTo(const Prop& prop, glm::vec2 at) {
    // Sets the place and the target together; with the old target left in place, the held prop
    // could be drawn back towards it.
    prop.Node->SetWorldPosition({at, 50});
    prop.Move->TargetPosition = {at, 50};
}

class ToolSoundsTest : public ::testing::Test {
protected:
    PlacementRoom room;
    // Must stay declared after room: members are built in order, and this one is given the room.
    // It is also destroyed first, while the room still exists.
    HeardSounds heard{room};
};

// Puts what the tool works on near (x, y).
using Target = std::function<void(PlacementRoom&, glm::vec2)>;

// A plain base with no attribute set; the layer and the collider are what a search by place can
// find.
void Head(PlacementRoom& room, glm::vec2 at) {
    engine::Node* head = room.world.CreateNode("Head");
    head->SetLayer(room.Layer("Base"));
    head->SetWorldPosition({at, 50});
    head->AddComponent<BaseControl>();
    head->AddComponent<engine::BoxCollider2D>()->Size = {0.4f, 0.2f};
}

// Like Head but smaller, and marked by IsMouth.
void Mouth(PlacementRoom& room, glm::vec2 at) {
    engine::Node* mouth = room.world.CreateNode("Mouth");
    mouth->SetLayer(room.Layer("Base"));
    mouth->SetWorldPosition({at, 50});
    mouth->AddComponent<BaseControl>()->MyBaseAttributes.IsMouth = true;
    mouth->AddComponent<engine::BoxCollider2D>()->Size = {0.2f, 0.1f};
}

// Needs no layer, base or collider: the VoilinInstance component alone marks it, and the mark can
// be reached through the static Instance.
void Violin(PlacementRoom& room, glm::vec2 at) {
    engine::Node* violin = room.world.CreateNode("violin");
    violin->SetWorldPosition({at, 50});
    violin->AddComponent<VoilinInstance>();
}

TEST(ToolSounds, AToolLoopsItsSoundOnlyWhileHeldWithinReachOfWhatItWorksOn) {
    const struct {
        const char* Name;
        std::function<void(engine::Node&)> Add;
        Target Put;
        // In world units, and it sets both test distances. For 1.5 the target stands at x 1.2,
        // inside the reach; the tool is then moved to x -2, which leaves a gap of 3.2.
        float Reach;
        std::string Loop;
    } cases[] = {
        {"blower at a head", [](engine::Node& n) { n.AddComponent<ChuiSFX>(); }, Head, 1.5f, "5"},
        {"brush at a mouth", [](engine::Node& n) { n.AddComponent<ToothBrushSFX>(); }, Mouth, 1.0f,
         "4"},
        {"bow at the violin", [](engine::Node& n) { n.AddComponent<ViolinSound>(); }, Violin, 1.0f,
         "47"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new room for each case, so that no target or running loop carries over to the next
        // tool.
        PlacementRoom room;
        HeardSounds heard(room);
        Prop tool = HeldProp(room, c.Add);
        // The tool's place is at its root; heads and mouths are found from 0.2 above it.
        c.Put(room, {c.Reach - 0.3f, 0.2f});
        room.Frames(2);
        EXPECT_EQ(heard.StillLooping(), std::vector<std::string>{c.Loop}) << "within reach";
        MoveTo(tool, {-c.Reach - 0.5f, 0});
        room.Frames(2);
        EXPECT_TRUE(heard.StillLooping().empty()) << "taken away";
        MoveTo(tool, {0, 0});
        room.Frames(2);
        // The whole list is compared, so a second loop started on top of one still running would
        // fail here.
        EXPECT_EQ(heard.StillLooping(), std::vector<std::string>{c.Loop}) << "back, one loop";
        tool.Selection->Selected = false;
        room.Frames(2);
        EXPECT_TRUE(heard.StillLooping().empty()) << "let go";
    }
}

TEST_F(ToolSoundsTest, ABowWhoseViolinIsGoneIsSilentAndTheMarkIsCleared) {
    Violin(room, {0.5f, 0});
    Prop bow = HeldProp(room, [](engine::Node& n) { n.AddComponent<ViolinSound>(); });
    room.Frames(2);
    ASSERT_EQ(heard.StillLooping(), std::vector<std::string>{"47"});
    // The bow stays held and in its place, so only the loss of the violin can silence it.
    room.world.Destroy(VoilinInstance::Instance->GetNode().Root());
    room.Frames(2);
    EXPECT_FALSE(VoilinInstance::Instance);
    EXPECT_TRUE(heard.StillLooping().empty());
    // The component's own state must agree with what is heard, or it would go on believing that
    // its loop runs.
    EXPECT_FALSE(bow.Node->GetComponent<ViolinSound>()->Playing());
}

TEST_F(ToolSoundsTest, TheSoapLathersAndBubblesWhileHeldAndItsBubblesRunOutAfter) {
    Prop soap = HeldProp(room, [](engine::Node& n) {
        auto* bubbles = n.AddComponent<engine::ParticleEmitter>();
        // The emitter does not start by itself, so the playing checked below is the soap's doing.
        bubbles->PlayOnStart = false;
        bubbles->Rate = 10;
        bubbles->Lifetime = 0.5f;
        n.AddComponent<SoapSFX>()->Particle = bubbles;
    });
    auto* bubbles = soap.Node->GetComponent<engine::ParticleEmitter>();
    // At 10 bubbles a second, ten frames are time for at least one to come out, so something is
    // left floating when the soap is let go.
    room.Frames(10);
    EXPECT_EQ(heard.StillLooping(), std::vector<std::string>{"28"});
    EXPECT_TRUE(bubbles->Loop);
    EXPECT_TRUE(bubbles->IsPlaying());
    soap.Selection->Selected = false;
    room.Frame();
    EXPECT_TRUE(heard.StillLooping().empty());
    EXPECT_TRUE(bubbles->IsPlaying()) << "what is out floats on";
    // Twice the 0.5 s a bubble lives, so even one made just before the release is gone, provided
    // no new ones were added.
    room.Seconds(1);
    EXPECT_FALSE(bubbles->IsPlaying());
}

TEST_F(ToolSoundsTest, APropOnAHandPlaysAndTheOvenHumsWhileShut) {
    Prop hand = room.Surface("hand", {0, 0}, 1);
    hand.Base()->MyBaseAttributes.IsLeftHand = true;
    // A base without the hand mark, so that moving the box here shows that the sound depends on
    // the hand, not on sitting on just any base.
    Prop shelf = room.Surface("shelf", {5, 0}, 1);
    PropSpec spec;
    spec.Size = {0.3f, 0.3f};
    spec.Build = [](engine::Node& n) { n.AddComponent<SFXonHand>()->SFXindex = 29; };
    Prop box = room.Add(spec);
    // The spec is used again for the oven. The box is already built, so changing Build and Foot
    // here does not affect it.
    spec.Build = [](engine::Node& n) {
        n.AddComponent<OpenControl>();
        n.AddComponent<OvenSFX>();
    };
    spec.Foot = {10, 0};
    Prop oven = room.Add(spec);
    room.Frame();
    box.Find->AttachRestored(*hand.Base());
    room.Frames(2);
    // "29" is the box's SFXindex as text, so "11" is the oven, which hums without being held
    // because it starts out shut.
    EXPECT_EQ(heard.StillLooping(), (std::vector<std::string>{"11", "29"}));
    box.Find->AttachRestored(*shelf.Base());
    // Both causes end before the same check, so the empty list needs both loops to have stopped.
    oven.Node->GetComponent<OpenControl>()->Opening = true;
    room.Frames(2);
    EXPECT_TRUE(heard.StillLooping().empty()) << "off the hand, the oven open";
}

}  // namespace
}  // namespace game::testing
