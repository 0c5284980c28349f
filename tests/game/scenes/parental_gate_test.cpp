// The grown-ups' check through the frame's real UI on 1/60 s frames, with fingers on a
// 1920x1080 screen (one pixel a canvas unit, the panel in the middle): seeded random touches
// never pass it; a grown-up's answer does; failures bring new questions and then a wait; a press
// outside shuts it.
#include "game/scenes/parental_gate.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/log.h"
#include "frame_world.h"

namespace game {
namespace {

using testing::FrameWorld;

constexpr glm::vec2 Middle{960, 540};

// Where the keypad's keys are on the screen.
glm::vec2 KeyAt(int digit) {
    const int place = digit == 0 ? 9 : digit - 1;
    return Middle + glm::vec2(-400.0f + 135.0f * float(place % 5), place < 5 ? -40.0f : -175.0f);
}
constexpr glm::vec2 OkAt = Middle + glm::vec2(345, -107);
constexpr glm::vec2 CloseAt = Middle + glm::vec2(500, 300);

struct GateWorld {
    FrameWorld frame;
    ParentalGate& gate = *frame.main->Gate;
    int passes = 0;

    GateWorld() { frame.Seconds(Main::LogoTime + 0.1f); }
    void Ask() {
        gate.Ask([this] { ++passes; });
        frame.Frame();
    }
    void Tap(glm::vec2 at) {
        frame.input.FingerDown(0, at);
        frame.Frame();
        frame.input.FingerUp(0);
        frame.Frame();
    }
    void Type(const std::string& digits) {
        for (char digit : digits) Tap(KeyAt(digit - '0'));
    }
    void Answer(bool right) {
        Type(std::to_string(right ? gate.Answer() : gate.Answer() + 1));
        Tap(OkAt);
    }
};

TEST(ParentalGate, AGrownUpsAnswerOnTheKeypadPassesItAndItStaysPassedUntilForgotten) {
    GateWorld world;
    world.Ask();
    EXPECT_TRUE(world.gate.Showing());
    EXPECT_GE(world.gate.Left, ParentalGate::SmallestAddend);
    EXPECT_LE(world.gate.Right, ParentalGate::LargestAddend);
    // The question is words only: nothing in it a child could copy onto the keys.
    EXPECT_EQ(world.gate.Question().find_first_of("0123456789"), std::string::npos);
    world.Type(std::to_string(world.gate.Answer()));
    EXPECT_EQ(world.gate.Entry(), std::to_string(world.gate.Answer()));
    world.Tap(OkAt);
    EXPECT_EQ(world.passes, 1);
    EXPECT_FALSE(world.gate.Showing());
    EXPECT_TRUE(world.gate.Passed());
    world.gate.Forget();
    EXPECT_FALSE(world.gate.Passed());
}

TEST(ParentalGate, AWrongAnswerAsksAgainAndTwoInARowMakeTheKeypadWait) {
    GateWorld world;
    world.Ask();
    const std::string first = world.gate.Question();
    world.Answer(false);
    EXPECT_TRUE(world.gate.Showing());
    EXPECT_EQ(world.gate.Entry(), "");
    EXPECT_FALSE(world.gate.Waiting());
    world.Answer(false);
    EXPECT_TRUE(world.gate.Waiting());
    // While it waits the right answer is not taken, even through a new ask.
    world.gate.Close();
    world.Ask();
    world.Answer(true);
    EXPECT_EQ(world.passes, 0);
    EXPECT_TRUE(world.gate.Showing());
    world.frame.Seconds(ParentalGate::WaitTime);
    EXPECT_FALSE(world.gate.Waiting());
    world.Answer(true);
    EXPECT_EQ(world.passes, 1);
    EXPECT_NE(first, "");
}

TEST(ParentalGate, APressOutsideThePanelOrOnItsCloseButtonShutsItAndLongEntriesAreCut) {
    const glm::vec2 shutters[] = {{40, 40}, {1880, 1040}, Middle + glm::vec2(0, 420), CloseAt};
    for (const glm::vec2 at : shutters) {
        GateWorld world;
        world.Ask();
        world.Type("12345");
        EXPECT_EQ(int(world.gate.Entry().size()), ParentalGate::MaxDigits);
        world.Tap(Middle + glm::vec2(0, 262));  // the panel's words take no press
        EXPECT_TRUE(world.gate.Showing());
        world.Tap(at);
        EXPECT_FALSE(world.gate.Showing()) << at.x << "," << at.y;
        EXPECT_EQ(world.passes, 0);
    }
}

// A small child at the screen: taps, holds, drags and several fingers at once, mostly on the
// panel; whenever the check shuts, it is asked again.
TEST(ParentalGate, TenThousandSeededRandomTouchSequencesNeverPassIt) {
    GateWorld world;
    std::mt19937 random(20270102);
    auto anywhere = [&] {
        std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
        return glm::vec2(x(random), y(random));
    };
    auto onPanel = [&] {
        std::uniform_real_distribution<float> x(-550, 550), y(-350, 350);
        return Middle + glm::vec2(x(random), y(random));
    };
    auto spot = [&] { return random() % 4 ? onPanel() : anywhere(); };
    // The touches do reach the keypad: wrong answers make it wait again and again.
    int waits = 0;
    bool waiting = false;
    for (int sequence = 0; sequence < 10000; ++sequence) {
        if (!world.gate.Showing()) world.Ask();
        const int steps = 1 + int(random() % 6);
        for (int step = 0; step < steps; ++step) {
            const int fingers = random() % 5 == 0 ? 2 + int(random() % 3) : 1;
            for (int f = 0; f < fingers; ++f) world.frame.input.FingerDown(f, spot());
            const int held = random() % 3 == 0 ? 1 + int(random() % 40) : 1;
            const bool drags = random() % 4 == 0;
            for (int frame = 0; frame < held; ++frame) {
                if (drags)
                    for (int f = 0; f < fingers; ++f) world.frame.input.FingerMove(f, spot());
                world.frame.Frame();
            }
            for (int f = 0; f < fingers; ++f) world.frame.input.FingerUp(f);
            world.frame.Frame();
            waits += world.gate.Waiting() && !waiting;
            waiting = world.gate.Waiting();
        }
        ASSERT_EQ(world.passes, 0) << "sequence " << sequence;
        ASSERT_FALSE(world.gate.Passed()) << "sequence " << sequence;
    }
    EXPECT_GT(waits, 20);
}

}  // namespace
}  // namespace game
