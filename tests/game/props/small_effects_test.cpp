// The small effect components in a small room: what each does to its prop, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "../interaction/placement_room.h"
#include "engine/content/content_library.h"
#include "engine/render/particle_emitter.h"
#include "game/props/effects/active_for_seconds.h"
#include "game/props/effects/fade_spirit.h"
#include "game/props/effects/infinity_control.h"
#include "game/props/effects/local_random_move.h"
#include "game/props/effects/particle_control.h"
#include "game/props/effects/sprite_replace_control.h"
#include "game/props/effects/swap_sprite_on_selection.h"
#include "game/props/effects/wipping_trail.h"
#include "game/scenes/save_manager.h"

namespace game::testing {
namespace {

// Runs each effect component in a small room and reads the outcome off the node: its position,
// sprite, colour, enabled flag or particle state. Fixed builds a prop that cannot be picked up,
// with a TouchControl and the component under test, and Tap calls that TouchControl directly, so
// no finger is simulated. Tests that use Fixed fill in the component's fields after it returns and
// run at least one frame before they act. The two tests that need a template from the content
// folder skip themselves when it does not load.
class SmallEffectsTest : public ::testing::Test {
protected:
    PlacementRoom room;

    // A fixed touchable prop with `component` on its root.
    static void Tap(const Prop& prop) {
        prop.Node->GetComponent<TouchControl>()->OnClick({0, 0, 50});
    }

    template <class T>
    std::pair<Prop, T*> Fixed(glm::vec2 foot) {
        PropSpec spec;
        spec.Foot = foot;
        spec.Selectable = false;
        spec.Sprite = true;
        T* made = nullptr;
        spec.Build = [&](engine::Node& root) {
            root.AddComponent<TouchControl>();
            made = root.AddComponent<T>();
        };
        // The braces fix the order: room.Add comes first and runs Build, which sets made, and only
        // then is made read for the pair. Build captures made by reference, so it must not run
        // after this function returns.
        return {room.Add(spec), made};
    }
};

TEST_F(SmallEffectsTest, TheSwayFollowsGameTimeNotTheFrameCount) {
    // The same second of play at 60 and at 30 frames a second leaves the sway at the same phase.
    for (int perSecond : {60, 30}) {
        SCOPED_TRACE(perSecond);
        engine::Node* node = room.world.CreateNode("butterfly");
        node->SetLocalPosition({2, 3, 0});
        auto* sway = node->AddComponent<LocalRandomMove>();
        room.world.Step(1.0f / float(perSecond));  // starts, draws its sway, makes the first step
        ASSERT_GE(sway->Speed, 90);
        ASSERT_LT(sway->Speed, 180);
        ASSERT_GE(sway->Amplitude, 0.1f);
        ASSERT_LE(sway->Amplitude, 0.3f);
        EXPECT_NEAR(glm::length(sway->Direction), 1, 1e-5);
        // The step above already counts, so 59 more make one second at 60 frames and 29 more make
        // it at 30.
        for (int i = 1; i < perSecond; ++i) room.world.Step(1.0f / float(perSecond));
        // Speed is in degrees a second, so after one second the phase equals it: a speed of 120
        // gives phase 120, and with amplitude 0.2 an offset of about 0.17 along Direction. A sway
        // that advanced by a fixed amount each frame would fail at one of the two rates.
        EXPECT_NEAR(sway->Phase, std::fmod(sway->Speed, 360.0f), 0.01f);
        const glm::vec3 expected = glm::vec3(2, 3, 0) + sway->Direction * sway->Amplitude *
                                                            std::sin(glm::radians(sway->Phase));
        EXPECT_NEAR(glm::distance(node->LocalPosition(), expected), 0, 1e-4);
        room.world.Destroy(node);
    }
}

TEST_F(SmallEffectsTest, TheSpiritBobsAndGlowsOverFourSeconds) {
    engine::Node* parent = room.world.CreateNode("firefly");
    engine::Node* glow = room.world.CreateNode("glow", parent);
    auto* sprite = glow->AddComponent<engine::SpriteRenderer>();
    glow->AddComponent<FadeSpirit>();
    // Frames add up from row to row, so the rows sample one cycle at frames 60, 120, 180 and 240.
    // Both values follow the same sine: alpha is 1 plus it, height is 0.1 times it. The peak alpha
    // of 2 is kept as it is, not cut to 1.
    const struct {
        int Frames;
        float Alpha, Y;
    } cases[] = {{60, 2, 0.1f}, {60, 1, 0}, {60, 0, -0.1f}, {60, 1, 0}};
    for (const auto& c : cases) {
        room.Frames(c.Frames);
        EXPECT_NEAR(sprite->Color.w, c.Alpha, 1e-3);
        EXPECT_NEAR(glow->LocalPosition().y, c.Y, 1e-4);
    }
}

TEST_F(SmallEffectsTest, TheSpriteBankCyclesFromItsSecondPicture) {
    auto [prop, bank] = Fixed<SpriteReplaceControl>({0, 0});
    bank->SpriteBanks = {"a", "b", "c"};
    room.Frame();
    std::vector<std::string> shown;
    // Four taps on three pictures go past the end of the bank: the third wraps round to "a", and
    // the fourth shows that the cycle goes on from there.
    for (int i = 0; i < 4; ++i) {
        Tap(prop);
        shown.push_back(prop.Sprite->Sprite);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"b", "c", "a", "b"}));
}

TEST_F(SmallEffectsTest, ATapShowsTheOtherPictureForTwoSecondsAndTapsMeanwhileDoNothing) {
    auto [prop, swap] = Fixed<ActiveForSeconds>({0, 0});
    engine::Node* open = room.world.CreateNode("Open", prop.Node);
    swap->SwapSprite = open->AddComponent<engine::SpriteRenderer>();
    room.Frame();
    EXPECT_FALSE(swap->SwapSprite->Enabled()) << "hidden until a tap";
    Tap(prop);
    room.Seconds(1.5f);
    Tap(prop);  // ignored: the run started 1.5 s ago ends at 2 s
    EXPECT_FALSE(prop.Sprite->Enabled());
    EXPECT_TRUE(swap->SwapSprite->Enabled());
    // Now 2.1 s after the first tap but only 0.6 s after the second. Had the second tap restarted
    // the run, the other picture would stay until 3.5 s.
    room.Seconds(0.6f);
    EXPECT_TRUE(prop.Sprite->Enabled());
    EXPECT_FALSE(swap->SwapSprite->Enabled());
    EXPECT_FALSE(swap->Running());
}

TEST_F(SmallEffectsTest, SwitchedOffDuringARunItShowsItsOwnPictureAndAnswersTheNextTap) {
    auto [prop, swap] = Fixed<ActiveForSeconds>({0, 0});
    engine::Node* open = room.world.CreateNode("Open", prop.Node);
    swap->SwapSprite = open->AddComponent<engine::SpriteRenderer>();
    room.Frame();
    Tap(prop);
    room.Seconds(0.5f);
    // Cuts the run off with 1.5 s still to go. The checks below need the component to drop that
    // run, not resume it when the prop comes back.
    prop.Node->SetActive(false);
    room.Frame();
    EXPECT_FALSE(swap->Running());
    prop.Node->SetActive(true);
    room.Frame();
    EXPECT_TRUE(prop.Sprite->Enabled());
    EXPECT_FALSE(swap->SwapSprite->Enabled());
    Tap(prop);
    EXPECT_TRUE(swap->SwapSprite->Enabled()) << "a new run at once";
    // Longer than the 1.5 s the cut run had left, so an old timer still counting would have hidden
    // the picture by now.
    room.Seconds(1.9f);
    EXPECT_TRUE(swap->SwapSprite->Enabled()) << "for its whole 2 s";
}

TEST_F(SmallEffectsTest, TheDispenserRefillsATakenSlotAtOnceAndNeverSavesWhatWaits) {
    engine::ContentLibrary& library = engine::ContentLibrary::Default();
    // The garden's seed packet: a real template, so the copies have the standard layout.
    const engine::TemplateRef packet("Prefabs2/302");
    // GTEST_SKIP returns from the test, so nothing below runs without the template.
    if (!library.Load("Prefabs2/302")->Loaded) GTEST_SKIP() << "no content folder";
    auto [box, dispenser] = Fixed<InfinityControl>({5, 0});
    for (float x : {-0.3f, 0.3f}) {
        engine::Node* slot = room.world.CreateNode("Slot", box.Node);
        slot->SetLocalPosition({x, 0.2f, 0});
        dispenser->ObjectsList.emplace_back(slot);
    }
    dispenser->Prefab = packet;
    // The slots and the prefab must be in place before these frames, in which the dispenser fills
    // its Slots.
    room.Frames(2);
    ASSERT_EQ(dispenser->Slots.size(), 2u);
    std::vector<MavuObject*> waiting;
    for (const auto& slot : dispenser->Slots) {
        ASSERT_TRUE(slot.Waiting);
        // Remembers the first copies, so that a refilled slot can be told from an untouched one by
        // its pointer.
        waiting.push_back(slot.Waiting.Get());
        EXPECT_EQ(slot.Waiting->MavuSave->ObjectID, 0) << "never saved while it waits";
        EXPECT_FALSE(slot.Waiting->GetNode().GetComponent<engine::SpriteRenderer>()->Enabled());
    }
    EXPECT_NEAR(waiting[1]->GetNode().WorldPosition().x, box.Node->WorldPosition().x + 0.3f, 1e-4);

    // Taken out of its slot (picking up unparents it): it shows and is a room object, and a new
    // hidden copy waits in the slot from the same frame on.
    waiting[0]->GetNode().SetParent(nullptr, true);
    // A single frame has to do all of it: show the taken copy, give it an ID other than 0, and
    // refill slot 0.
    room.Frame();
    EXPECT_TRUE(waiting[0]->GetNode().GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_NE(waiting[0]->MavuSave->ObjectID, 0);
    ASSERT_TRUE(dispenser->Slots[0].Waiting);
    EXPECT_NE(dispenser->Slots[0].Waiting.Get(), waiting[0]);
    EXPECT_EQ(dispenser->Slots[1].Waiting.Get(), waiting[1]) << "the other slot keeps its copy";
}

TEST_F(SmallEffectsTest, TheParticlesStartOffAndATapTurnsThemOnAndOff) {
    auto [prop, control] = Fixed<ParticleControl>({0, 0});
    auto* particles = prop.Node->AddComponent<engine::ParticleEmitter>();
    // Keeps the emitter from starting by itself, so that any playing seen below comes from the
    // control.
    particles->PlayOnStart = false;
    particles->Rate = 10;
    control->ParticleSystem = particles;
    room.Frame();
    EXPECT_FALSE(control->On());
    EXPECT_FALSE(particles->IsPlaying());
    Tap(prop);
    room.Frames(10);
    EXPECT_TRUE(control->On());
    EXPECT_TRUE(particles->IsPlaying());
    Tap(prop);
    // The switch goes off at once, without a frame, while particles already out may live on; that
    // is why IsPlaying is checked only after 3 s.
    EXPECT_FALSE(control->On());
    room.Seconds(3);
    EXPECT_FALSE(particles->IsPlaying()) << "the particles ran out";
}

TEST_F(SmallEffectsTest, AHeldPropLooksDifferentAndLeavesATrailOnlyWhileHeld) {
    PropSpec spec;
    spec.Foot = {0, 0};
    spec.Sprite = true;
    spec.Build = [](engine::Node& root) {
        root.AddComponent<SwapSpriteOnSelection>()->SelectionSprite = "packet/open";
        root.AddComponent<WippingTrail>()->Effect = engine::TemplateRef("Effects/Star");
    };
    Prop prop = room.Add(spec);
    // Set before the first frame: this is the picture the prop must return to once it is let go.
    prop.Sprite->Sprite = "packet/shut";
    if (!engine::ContentLibrary::Default().Load("Effects/Star")->Loaded)
        GTEST_SKIP() << "no content folder";
    const auto stars = [&] {
        int count = 0;
        // Only top-level nodes are counted, so the stars are expected loose in the world, not as
        // children of the prop they trail behind.
        for (const auto& root : room.world.Roots()) count += root->Name == "Star" ? 1 : 0;
        return count;
    };
    room.Frame();
    EXPECT_EQ(prop.Sprite->Sprite, "packet/shut");
    prop.Selection->Selected = true;
    room.Frames(2);  // the trail's first call comes in the frame after it is asked for
    EXPECT_EQ(prop.Sprite->Sprite, "packet/open");
    const int first = stars();
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 4);
    // Long enough for another batch at 0.5 s, yet short of the one second a star lasts, so the
    // first batch is still counted and the total has to grow.
    room.Seconds(0.75f);
    EXPECT_GT(stars(), first) << "more every 0.5 s";
    prop.Selection->Selected = false;
    room.Seconds(1.5f);
    EXPECT_EQ(prop.Sprite->Sprite, "packet/shut");
    EXPECT_EQ(stars(), 0) << "each gone after a second, and no more once let go";
}

}  // namespace
}  // namespace game::testing
