// Touch phases and mouse buttons as the game sees them frame by frame, and scripted input.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/input_script.h"

namespace engine {
namespace {

// Queues raw finger, mouse and wheel events on Input, then calls BeginFrame to turn them into what
// the game sees for one frame. Phases prints that view as finger id and phase letter; it indexes
// the letters by the enum's value, so their order must match TouchPhase's. The script tests parse
// text into commands, and a ScriptPlayer feeds them in: PrepareFrame must come before each
// BeginFrame, and returns false once the script is done.
std::string Phases(const Input& input) {
    std::string out;
    for (const Touch& t : input.Touches()) {
        const char* names[] = {"B", "M", "S", "E", "C"};
        out += std::to_string(t.FingerId) + names[int(t.Phase)] + " ";
    }
    return out;
}

TEST(Input, FingersGoThroughTheirPhasesIndependently) {
    World world;
    Input& input = world.Service<Input>();
    std::vector<std::string> frames;
    input.FingerDown(0, {10, 10});
    input.BeginFrame();
    frames.push_back(Phases(input));
    // Finger 1 lands in the frame in which finger 0 moves, giving "0M 1B". A finger with no event
    // in a frame reports S, as finger 1 does next.
    input.FingerDown(1, {50, 50});
    input.FingerMove(0, {12, 10});
    input.BeginFrame();
    frames.push_back(Phases(input));
    input.FingerUp(0);
    input.BeginFrame();
    frames.push_back(Phases(input));
    // A lifted finger is listed for one frame with E and is gone in this one.
    input.BeginFrame();
    frames.push_back(Phases(input));
    // Finger 1 is still down, so it reports C for one frame before the list empties.
    input.CancelFingers();
    input.BeginFrame();
    frames.push_back(Phases(input));
    input.BeginFrame();
    frames.push_back(Phases(input));
    EXPECT_EQ(frames, (std::vector<std::string>{"0B ", "0M 1B ", "0E 1S ", "1S ", "1C ", ""}));
}

TEST(Input, AFingerUpBeforeAnyFrameStillPressesOnce) {
    World world;
    Input& input = world.Service<Input>();
    input.FingerDown(3, {1, 1});
    // Both events arrive before a frame, so the release is held back one frame; otherwise the
    // press would never be seen.
    input.FingerUp(3);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), "3B ");
    input.BeginFrame();
    EXPECT_EQ(Phases(input), "3E ");
}

TEST(Input, AFingerComesDownOnTheScreenAndMayMoveOffIt) {
    struct Case {
        glm::vec2 down, expected;
    };
    // A press is clamped to 0..1279 across and 0..719 down, each axis by itself: {2000, -5} lands
    // on {1279, 0}.
    const Case cases[] = {{{-4289, 300}, {0, 300}},
                          {{2000, -5}, {1279, 0}},
                          {{640, 900}, {640, 719}},
                          {{100, 200}, {100, 200}}};
    for (const Case& c : cases) {
        // A new World for each case, because finger 0 is still down when the case ends.
        World world;
        Input& input = world.Service<Input>();
        input.FingerDown(0, c.down);
        input.BeginFrame();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].Position, c.expected) << c.down.x << " " << c.down.y;
        // Moves are not clamped, so a drag may leave the screen and keep its true position.
        input.FingerMove(0, {90000, 300});
        input.BeginFrame();
        EXPECT_EQ(input.Touches()[0].Position, glm::vec2(90000, 300));
    }
}

TEST(Input, MouseClickFasterThanAFrameIsAPressThenARelease) {
    World world;
    Input& input = world.Service<Input>();
    input.MouseButton(true);
    input.MouseButton(false);
    input.BeginFrame();
    EXPECT_TRUE(input.MouseButtonDown());
    // The button is already up, yet this frame still reports it held; the release waits for the
    // next one.
    EXPECT_TRUE(input.MouseButtonHeld());
    input.BeginFrame();
    EXPECT_TRUE(input.MouseButtonUp());
    EXPECT_FALSE(input.MouseButtonHeld());
    input.BeginFrame();
    EXPECT_FALSE(input.MouseButtonUp());
}

// Turns of the wheel between two frames add up, the player's sensitivity scales them, and the
// next frame starts from none.
TEST(Input, WheelTurnsAddUpForOneFrameScaledByTheSensitivity) {
    World world;
    Input& input = world.Service<Input>();
    input.MouseWheel({0, -1});
    input.MouseWheel({0.25f, -0.5f});
    input.BeginFrame();
    // 0 + 0.25 and -1 - 0.5. These values are exact in binary, so comparing with == is reliable.
    EXPECT_EQ(input.WheelDelta(), glm::vec2(0.25f, -1.5f));
    input.BeginFrame();
    EXPECT_EQ(input.WheelDelta(), glm::vec2(0));
    input.SetWheelSensitivity(2);
    input.MouseWheel({0, 1});
    input.BeginFrame();
    EXPECT_EQ(input.WheelDelta(), glm::vec2(0, 2));

    // A script's wheel turns in the frame that follows it.
    std::string error;
    // The wheel command takes no frame itself; both turns come from "frames 2". The sensitivity is
    // still 2, so -0.5 and 3 arrive as -1 and 6, then nothing.
    auto script = InputScript::Parse("wheel -0.5 3\nframes 2\n", "t", error);
    ASSERT_TRUE(script) << error;
    // No callbacks are given, since this script uses neither world coordinates nor shots.
    ScriptPlayer player(*script, {});
    std::vector<glm::vec2> turns;
    while (player.PrepareFrame(input)) {
        input.BeginFrame();
        turns.push_back(input.WheelDelta());
    }
    EXPECT_EQ(turns, (std::vector<glm::vec2>{{-1, 6}, {0, 0}}));
}

TEST(InputScript, BadLinesAreNamedByNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"frames 2\njump 3", "t.txt:2: unknown command 'jump'"},
        {"down 0 10", "t.txt:1: expected 'down FINGER X Y'"},
        {"# comment\n\nmove 0 1 2 0",
         "t.txt:3: expected 'move FINGER X Y [STEPS]' with STEPS >= 1"},
        {"mouse fly 1 2", "t.txt:1: expected 'mouse down|move|up X Y [STEPS]', got 'mouse fly'"},
        {"frames -1", "t.txt:1: expected 'frames N' with N >= 0"},
        {"down 0 w:x 3", "t.txt:1: expected 'down FINGER X Y'"},
        {"shot", "t.txt:1: expected 'shot FILE'"},
        {"wheel 0", "t.txt:1: expected 'wheel DX DY' (notches)"},
        {"wheel up 1", "t.txt:1: expected 'wheel DX DY' (notches)"},
    };
    for (auto [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, "t.txt", error)) << text;
        EXPECT_EQ(error, message);
    }
    std::string error;
    // A file that cannot be read gives a message with its path but no line number.
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "/nonexistent/script.txt: cannot read the script file");
}

TEST(InputScript, PlaysFramesGlidesAndWorldCoordinates) {
    std::string error;
    auto script = InputScript::Parse(
        "down 0 w:1 100  # world x, screen y\n"
        "frames 2\n"
        "move 0 30 100 2\n"
        "shot a.png\n"
        "up 0\n",
        "t", error);
    ASSERT_TRUE(script) << error;
    World world;
    Input& input = world.Service<Input>();
    std::vector<std::string> events;
    // The first callback turns world into screen coordinates, here times ten, so "w:1" becomes 10.
    // The second records each shot's file name.
    ScriptPlayer player(*script,
                        {[](glm::vec2 w) { return w * 10.0f; },
                         [&](const std::string& f) { events.push_back("shot " + f); }, nullptr});
    std::vector<std::string> frames;
    while (player.PrepareFrame(input)) {
        input.BeginFrame();
        std::string f = Phases(input);
        // Phases ends in a space, so the x position follows it: "0M 20" is finger 0 moving at x
        // 20. The glide from 10 to 30 in two steps passes through 20.
        for (const Touch& t : input.Touches()) f += std::to_string(int(t.Position.x));
        frames.push_back(f);
        events.push_back("frame");
    }
    // down runs with the first of the two frames; the glide takes two frames; up one more.
    EXPECT_EQ(frames, (std::vector<std::string>{"0B 10", "0S 10", "0M 20", "0M 30", "0E 30"}));
    // The shot comes after the glide's last frame and before the frame that lifts the finger, and
    // it takes no frame of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"frame", "frame", "frame", "frame", "shot a.png",
                                                "frame"}));
    EXPECT_TRUE(player.Finished());
}

}  // namespace
}  // namespace engine
