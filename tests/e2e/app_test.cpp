// The game's command line and its headless run.
#include <gtest/gtest.h>

#include <filesystem>

#include "game_run.h"

namespace e2e {
namespace {

// Help must succeed with status 0, while a command line the game cannot accept ends with status 2
// and a message quoting the problem.
TEST(App, HelpAndBadFlags) {
    std::string output;
    EXPECT_EQ(RunProgram({TALETOWN_GAME_EXE, "--help"}, output), 0);
    for (const char* flag : {"--headless", "--debug-keys"})
        EXPECT_NE(output.find(flag), std::string::npos) << flag;
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--frames", "x"}, "--frames takes a whole number"},
        {{"--wings"}, "unknown option '--wings'"},
    };
    for (const auto& [args, message] : bad) {
        std::vector<std::string> argv{TALETOWN_GAME_EXE};
        argv.insert(argv.end(), args.begin(), args.end());
        EXPECT_EQ(RunProgram(argv, output), 2);
        EXPECT_NE(output.find(message), std::string::npos) << output;
        // Exactly one newline means the message comes alone, without the help text after it. The
        // string is reused between runs, so this relies on RunProgram replacing its content.
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;  // one line
    }
}

TEST(App, HeadlessRunWritesScreenshotAndState) {
    const std::string dir = FreshDir("headless");
    // Covers both ways to take a picture: mid.png from the script's shot command after three
    // frames, end.png from the command-line flag.
    GameRun run = RunGame(dir, "frames 3\nshot " + dir + "/mid.png\nframes 2\n",
                          {"--screenshot", dir + "/end.png"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_TRUE(std::filesystem::exists(dir + "/mid.png"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/end.png"));
    // Checked before the keys, so that a run without a state fails with its output shown. Only the
    // presence of the keys is tested, not their values.
    ASSERT_TRUE(run.State.is_object()) << run.Output;
    for (const char* key : {"scene", "camera_x", "objects"})
        EXPECT_TRUE(run.State.contains(key)) << key;
}

TEST(App, BadScriptLineStopsWithItsNumber) {
    const std::string dir = FreshDir("badscript");
    GameRun run = RunGame(dir, "frames 1\nwiggle 3\n");
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_NE(run.Output.find("script.txt:2: unknown command 'wiggle'"), std::string::npos)
        << run.Output;
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST(App, WindowModeWithoutADisplaySuggestsHeadless) {
    std::string output;
    // Both display variables are removed, so the test behaves the same when started from a desktop
    // session. The expected status is 1, unlike the 2 for bad flags and scripts.
    const int status =
        RunProgram({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", TALETOWN_GAME_EXE,
                    "--data-dir", FreshDir("nodisplay") + "/data"},
                   output);
    EXPECT_EQ(status, 1) << output;
    EXPECT_NE(output.find("--headless"), std::string::npos) << output;
}

}  // namespace
}  // namespace e2e
