// The claw machine: the carriage follows a finger sideways within its range; let go, the claw
// drops, rises and a prize comes out; its button drives the carriage to a place of its own and
// grabs there. One prize for every grab, and a drive never tangles with a grab by hand.
#include <gtest/gtest.h>

#include "../../engine/content/content_test_support.h"
#include "engine/content/content_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/touch_control.h"
#include "game/props/toys/auto_run_invoker.h"
#include "game/props/toys/claw_control.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

// The machine is put together by hand: carriage at y 6, claw one unit below it at y 5, hint half a
// unit above it at 6.5. The tests check against these heights.
struct ClawTest : engine::test::ContentTest {
    engine::Node* carriage = nullptr;
    engine::Node* claw = nullptr;
    engine::Node* hint = nullptr;
    ClawControl* machine = nullptr;
    TouchControl* touch = nullptr;

    void SetUp() override {
        // Prizes() counts nodes by the name given here. This is the only template in the pool, so
        // whatever the machine picks is a teddy.
        files.Write("Prefabs2/960.json", R"({"name": "teddy", "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"PrefabID": 960}}},
            {"type": "TouchControl"}, {"type": "SelectionControl"}],
            "children": [{"name": "Bottom"}]})");
        files.Write("Effects/Puff.json", R"({"name": "puff"})");
        auto* global = world.CreateNode("Room")->AddComponent<GlobalParameter>();
        global->RunTimeEffects = std::vector<engine::TemplateRef>(8);
        global->RunTimeEffects[GlobalParameter::PuffEffect] =
            engine::TemplateRef("Effects/Puff", &library);
        global->RunTimeEffects[GlobalParameter::StarEffect] =
            engine::TemplateRef("Effects/Puff", &library);
        engine::Node* chute = world.CreateNode("Chute");
        chute->SetWorldPosition({-2, 1, 50});
        carriage = world.CreateNode("Carriage");
        carriage->SetWorldPosition({0, 6, 50});
        Build(chute);
        world.Step(kFrame);
    }

    void Build(engine::Node* chute) {
        // The scope lasts until Build returns, so the machine's fields are filled in before it
        // closes and before the first step in SetUp.
        engine::World::BuildScope scope(world, carriage);
        claw = world.CreateNode("Claw", carriage);
        claw->SetLocalPosition({0, -1, 0});
        hint = world.CreateNode("Hint", carriage);
        hint->SetLocalPosition({0, 0.5f, 0});
        carriage->AddComponent<MavuObject>();
        touch = carriage->AddComponent<TouchControl>();
        touch->CallbackOnly = true;
        machine = carriage->AddComponent<ClawControl>();
        machine->DragRange = 1.5f;
        machine->Claw = claw;
        machine->GiftSpawnPos = chute;
        machine->GiftPool = {engine::TemplateRef("Prefabs2/960", &library)};
        machine->DetachOnClick = hint;
    }

    void Seconds(float s) {
        // Adding a half rounds to the nearest frame: 0.5 s gives 30 frames even if the division
        // lands just below, and 0.12 s gives 7.
        for (int i = 0; i < int(s / kFrame + 0.5f); ++i) world.Step(kFrame);
    }
    int Prizes() {
        int n = 0;
        // Looks at root nodes only, so a prize counts while it has no parent and is not being
        // destroyed.
        for (auto& root : world.Roots()) n += root->Name == "teddy" && !root->IsDestroying();
        return n;
    }
    // A finger down at x on the carriage, moved to each of `to` in turn, then let go.
    void Drag(float from, std::initializer_list<float> to) {
        // No frame is stepped between these calls. The finger is lifted even when `to` is empty,
        // which is a plain tap and still starts a grab.
        touch->OnTouch(glm::vec3(from, 6, 50));
        for (float x : to) touch->OnTouchPositionChanged(glm::vec3(x, 6, 50));
        touch->OnDeTouch();
    }
};

TEST_F(ClawTest, TheCarriageFollowsTheFingerWithinItsRangeAndLetGoItGrabsOnePrize) {
    struct Case {
        const char* Name;
        std::initializer_list<float> To;
        float Lands;
    };
    // The carriage follows each step of the finger, held within 1.5 of the centre. In the last
    // case -3 stops it at -1.5 and the half unit back to -2.5 brings it to -1; going by the
    // finger's total offset would leave it at -1.5.
    for (const Case& c : {Case{"not moved", {}, 0}, Case{"a little right", {0.8f}, 0.8f},
                          Case{"far right", {1.0f, 4.0f}, 1.5f},
                          Case{"far left and back", {-3.0f, -2.5f}, -1.0f}}) {
        SCOPED_TRACE(c.Name);
        // The same machine serves every case, so it is put back at the centre and prizes are
        // counted as a difference.
        carriage->SetWorldPosition({0, 6, 50});
        const int before = Prizes();
        Drag(0, c.To);
        EXPECT_NEAR(carriage->WorldPosition().x, c.Lands, 1e-4f);
        EXPECT_TRUE(machine->Grabing);
        Seconds(0.5f);
        EXPECT_NEAR(claw->WorldPosition().y, 5 - 1, 0.05f) << "dropped a unit";
        touch->OnTouchPositionChanged(glm::vec3(c.Lands - 1, 6, 50));
        EXPECT_NEAR(carriage->WorldPosition().x, c.Lands, 1e-4f) << "held while it grabs";
        Seconds(0.6f);
        EXPECT_FALSE(machine->Grabing);
        EXPECT_EQ(claw->WorldPosition().y, 5.0f) << "back exactly";
        Seconds(0.2f);
        EXPECT_EQ(Prizes(), before + 1);
    }
}

TEST_F(ClawTest, TheButtonDrivesToAPlaceInRangeGrabsThereAndTakesNoFingerMeanwhile) {
    machine->AutoRun();
    EXPECT_TRUE(machine->AutoRunning);
    Drag(0, {1.4f});
    EXPECT_FALSE(machine->Grabing) << "a finger does not stop the drive";
    machine->AutoRun();  // a second press while driving does nothing
    float x = carriage->WorldPosition().x;
    // The place is not known beforehand, so the loop runs until the grab starts, for 400 frames at
    // most. The limit on each step is one unit a second, with 1% for rounding.
    for (int i = 0; i < 400 && !machine->Grabing; ++i) {
        world.Step(kFrame);
        EXPECT_LE(std::abs(carriage->WorldPosition().x - x), kFrame * 1.01f);
        x = carriage->WorldPosition().x;
    }
    ASSERT_TRUE(machine->Grabing);
    // One frame's travel beyond either end of the range is allowed.
    EXPECT_GE(x, -1.5f - kFrame);
    EXPECT_LE(x, 1.5f + kFrame);
    Seconds(1.3f);
    EXPECT_FALSE(machine->AutoRunning);
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(ClawTest, AButtonPressDuringAGrabByHandDrivesOnlyOnceThatGrabIsDone) {
    Drag(0, {});
    Seconds(0.25f);
    // Pressed a quarter second into the grab, before the half second at which the claw is a unit
    // down.
    machine->AutoRun();
    const float startX = carriage->WorldPosition().x;
    Seconds(0.5f);
    EXPECT_EQ(carriage->WorldPosition().x, startX) << "the carriage waits for the claw";
    Seconds(0.3f);
    EXPECT_EQ(claw->WorldPosition().y, 5.0f);
    EXPECT_TRUE(machine->AutoRunning) << "the grab by hand does not end the drive";
    // Time for the drive and a second grab. That makes two prizes: one for the hand, one for the
    // button.
    Seconds(4);
    EXPECT_FALSE(machine->AutoRunning);
    EXPECT_EQ(claw->WorldPosition().y, 5.0f) << "the claw is back at its place";
    EXPECT_EQ(Prizes(), 2);
}

TEST_F(ClawTest, TheHintIsUnhookedOnceAndStaysWhereItWas) {
    Drag(0, {1});
    ASSERT_EQ(hint->Parent(), nullptr);
    EXPECT_NEAR(hint->WorldPosition().x, 0, 1e-4f);
    // Lets the first grab finish; while it runs the carriage is held, and the second drag would
    // not move it away from the hint.
    Seconds(1.5f);
    Drag(1, {-1});
    EXPECT_NEAR(hint->WorldPosition().x, 0, 1e-4f);
    EXPECT_NEAR(hint->WorldPosition().y, 6.5f, 1e-4f);
}

TEST_F(ClawTest, ATapOnTheButtonDrivesTheMachineAndShowsTheButtonPressedForATenth) {
    engine::Node* node = world.CreateNode("Button");
    AutoRunInvoker* button = nullptr;
    TouchControl* buttonTouch = nullptr;
    {
        // The braces end the scope before the step below, with the machine and the pressed sprite
        // already set.
        engine::World::BuildScope scope(world, node);
        node->AddComponent<engine::SpriteRenderer>()->Sprite = "button.svg";
        buttonTouch = node->AddComponent<TouchControl>();
        buttonTouch->CallbackOnly = true;
        button = node->AddComponent<AutoRunInvoker>();
        button->ClawControl = machine;
        button->PressedSprite = "pressed.svg";
    }
    world.Step(kFrame);
    buttonTouch->OnClick(glm::vec3(0, 0, 50));
    EXPECT_TRUE(machine->AutoRunning);
    const auto* sprite = node->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->Sprite, "pressed.svg");
    // Seven frames, about 0.117 s: just past the tenth of a second.
    Seconds(0.12f);
    EXPECT_EQ(sprite->Sprite, "button.svg");
}

}  // namespace
}  // namespace game
