// The windowed game on a real (virtual) X display, driven by xdotool like a person with a mouse.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/app_runner.h"
#include "frame_layout.h"
#include "game_run.h"

extern char** environ;

namespace e2e {
namespace {

bool Have(const std::string& program) {
    std::string output;
    return RunProgram({"sh", "-c", "command -v " + program}, output) == 0;
}

pid_t Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

// Ends the processes a test started, however the test leaves: a failed assertion must not leave
// a game or an X server holding the test's output open until the runner's timeout.
class ProcessGuard {
public:
    ~ProcessGuard() {
        for (auto it = _pids.rbegin(); it != _pids.rend(); ++it) Stop(*it);
    }
    void Add(pid_t pid) { _pids.push_back(pid); }
    // Asks the process to end, waits for it and returns its wait status.
    int Stop(pid_t pid) {
        int status = -1;
        if (std::find(_pids.begin(), _pids.end(), pid) == _pids.end()) return status;
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        _pids.erase(std::find(_pids.begin(), _pids.end(), pid));
        return status;
    }

private:
    std::vector<pid_t> _pids;
};

// Waits (bounded) for a condition that another process makes true.
bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

// Starts a virtual X server on a display number it picks itself (so two runs never share one)
// and returns that number once the server accepts clients, or an empty string.
std::string StartXServer(const std::string& dir, ProcessGuard& processes) {
    const std::string displayFile = dir + "/display";
    const pid_t server = Spawn(
        {"sh", "-c",
         "exec Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>'" + displayFile + "'"});
    if (server <= 0) return {};
    processes.Add(server);
    std::string display;
    WaitFor(
        [&] {
            std::ifstream file(displayFile);
            std::string number;
            if (!std::getline(file, number) || number.empty() || file.fail()) return false;
            display = ":" + number;
            return true;
        },
        std::chrono::seconds(15));
    if (display.empty()) return {};
    setenv("DISPLAY", display.c_str(), 1);
    std::string output;
    const bool answers = WaitFor(
        [&] {
            return RunProgram({"xdotool", "getmouselocation"}, output) == 0;
        },
        std::chrono::seconds(10));
    return answers ? display : std::string();
}

TEST(Window, AMouseDragScrollsTheStreet) {
    if (!Have("Xvfb") || !Have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    const std::string dir = FreshDir("window");
    StillRooms(dir);  // at rest nothing moves, so the loop can sleep
    ProcessGuard processes;
    if (StartXServer(dir, processes).empty()) {
        GTEST_SKIP() << "this machine cannot run a virtual X display that clients can reach";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // In a sanitizer build, the system's X, D-Bus and OpenGL libraries keep memory to the end;
    // the headless runs check our own leaks.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);

    const auto started = std::chrono::steady_clock::now();
    const pid_t game = Spawn({TALETOWN_GAME_EXE, "--scene", "1", "--data-dir", dir + "/data",
                              "--state", dir + "/state.json"});
    ASSERT_GT(game, 0);
    processes.Add(game);
    std::string output;
    const int found = RunProgram(
        {"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "taletown"},
        output);
    ASSERT_EQ(found, 0) << output;
    const std::string window = output.substr(0, output.find('\n'));
    // Press on the sky, drag 300 pixels left in steps a frame or more apart, hold, let go.
    // (No window manager runs here: the pointer is moved over the window directly.)
    std::vector<std::string> drag{"xdotool", "mousemove", "--window",  window, "900",   "300",
                                  "sleep",   "0.3",       "mousedown", "1",    "sleep", "0.3"};
    for (int x = 880; x >= 600; x -= 20) {
        for (const std::string& w :
             {std::string("mousemove"), std::string("--window"), window, std::to_string(x),
              std::string("300"), std::string("sleep"), std::string("0.05")}) {
            drag.push_back(w);
        }
    }
    // Then a second at rest.
    for (const char* w : {"sleep", "0.4", "mouseup", "1", "sleep", "1.3"}) drag.push_back(w);
    EXPECT_EQ(RunProgram(drag, output), 0) << output;

    const int status =
        processes.Stop(game);  // the game ends cleanly on SIGTERM, writing its snapshot
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream in(dir + "/state.json");
    ASSERT_TRUE(in) << "no snapshot written";
    const nlohmann::json state = nlohmann::json::parse(in);
    const double cameraX = state["camera_x"].get<double>();
    EXPECT_GT(cameraX, 3.0);  // 300 pixels at 66.7 per unit: about 4.5 units to the right
    EXPECT_LT(cameraX, 6.0);
    // The drag is drawn; at rest the loop sleeps between the world's steps, and it never runs
    // faster than its frame rate, whatever the display's vsync does.
    const long long drawn = state["frames"]["drawn"], skipped = state["frames"]["skipped"];
    EXPECT_GT(drawn, 10);
    EXPECT_GT(skipped, 5);
    EXPECT_LT(double(skipped), seconds / engine::RestStepTime) << skipped;
    EXPECT_LE(double(drawn + skipped), engine::MaxFrameRate * seconds) << drawn << " + " << skipped;
}

// The game's log so far.
std::string ReadLog(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits, until `deadline` at most, for the log to say `line`.
bool LogSays(const std::string& path, const std::string& line,
             std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(
        deadline - std::chrono::steady_clock::now());
    return WaitFor([&] { return ReadLog(path).find(line) != std::string::npos; },
                   std::max(left, std::chrono::seconds(0)));
}

// A mouse click at a screen point counted from the bottom-left, as the layout gives it: held
// briefly, as a tap, not a hold.
int ClickAt(const std::string& window, Point at) {
    std::string output;
    const int status = RunProgram(
        {"xdotool", "mousemove", "--window", window, std::to_string(int(std::lround(at.X))),
         std::to_string(720 - int(std::lround(at.Y))), "sleep", "0.2", "mousedown", "1", "sleep",
         "0.05", "mouseup", "1", "sleep", "0.2"},
        output);
    EXPECT_EQ(status, 0) << output;
    return status;
}

// Starts the game in a window with `flags`, its data and snapshot in `dir` and its output in
// `log`; returns the window's id once it shows, or an empty string.
std::string StartWindowedGame(const std::string& dir, const std::string& flags,
                              const std::string& log, ProcessGuard& processes, pid_t& game) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // In a sanitizer build, the system's X, D-Bus and OpenGL libraries keep memory to the end;
    // the headless runs check our own leaks.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    game = Spawn({"sh", "-c",
                  "exec '" TALETOWN_GAME_EXE "' " + flags + " --data-dir '" + dir +
                      "/data' --state '" + dir + "/state.json' >'" + log + "' 2>&1"});
    if (game <= 0) return {};
    processes.Add(game);
    std::string output;
    if (RunProgram(
            {"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "taletown"},
            output) != 0)
        return {};
    return output.substr(0, output.find('\n'));
}

TEST(Window, FromTheLogoAClickOnStartThenOnTheDwarfsDoorEntersTheirHouse) {
    if (!Have("Xvfb") || !Have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // Where the game puts its start button, its bar and the door: found headless first.
    const FrameLayout& layout = ShownLayout();
    const std::string dir = FreshDir("window-logo");
    ProcessGuard processes;
    if (StartXServer(dir, processes).empty()) {
        GTEST_SKIP() << "this machine cannot run a virtual X display that clients can reach";
    }
    const std::string log = dir + "/game.log";
    pid_t game = 0;
    const std::string window = StartWindowedGame(dir, "", log, processes, game);
    ASSERT_FALSE(window.empty()) << ReadLog(log);

    // The logo's 3 s and each change's 6.5 s take what they take on this machine; the whole
    // walk is given 45 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    // The logo gives way to the title; the start button leads into the street.
    ASSERT_TRUE(LogSays(log, "title shown", deadline)) << ReadLog(log);
    ClickAt(window, layout.Start);
    ASSERT_TRUE(LogSays(log, "entered scene 1", deadline)) << ReadLog(log);
    ASSERT_TRUE(LogSays(log, "loading screen lifted", deadline)) << ReadLog(log);
    // Along the bar to the dwarfs' door, and through it.
    ClickAt(window, layout.Navi[4]);
    ClickAt(window, layout.DwarfDoor);
    ASSERT_TRUE(LogSays(log, "entered scene 2", deadline)) << ReadLog(log);
    // The display's GL draws on the processor into a back buffer that it keeps from one frame
    // to the next: the game finds that out, and draws what moves straight into the window.
    EXPECT_NE(ReadLog(log).find("small changes are drawn straight into the window"),
              std::string::npos)
        << ReadLog(log);

    const int status = processes.Stop(game);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << ReadLog(log);
    std::ifstream state(dir + "/state.json");
    ASSERT_TRUE(state) << "no snapshot written";
    EXPECT_EQ(nlohmann::json::parse(state)["scene"], 2);
}

TEST(Window, FullscreenAndKioskFillTheScreenTakePhotosAndAKioskOutlastsAChildsKeys) {
    if (!Have("Xvfb") || !Have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // A window asked for a quarter of the 1280x720 screen takes all of it, and a click anywhere
    // on the screen reaches it (this X server has no window manager to move it).
    struct Case {
        const char* flag;
        const char* size;
        bool photo;
    };
    const Case cases[] = {{"--fullscreen", "640x360", true},
                          {"--kiosk", "640x360", false},
                          {"--kiosk", "1280x720", true}};
    for (const auto& [flag, size, photo] : cases) {
        const std::string dir = FreshDir(std::string("window") + flag + size);
        ProcessGuard processes;
        if (StartXServer(dir, processes).empty()) {
            GTEST_SKIP() << "this machine cannot run a virtual X display that clients can reach";
        }
        setenv("XDG_PICTURES_DIR", (dir + "/pictures").c_str(), 1);
        const std::string log = dir + "/game.log";
        pid_t game = 0;
        const std::string window = StartWindowedGame(
            dir, std::string(flag) + " --size " + size + " --scene 2", log, processes, game);
        ASSERT_FALSE(window.empty()) << ReadLog(log);
        std::string output;
        if (std::string(flag) == "--kiosk") {
            EXPECT_EQ(RunProgram({"xdotool", "key", "--window", window, "Escape", "alt+F4",
                                  "ctrl+q", "ctrl+w", "super", "sleep", "0.5"},
                                 output),
                      0)
                << output;
            int status = 0;
            EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "the keys ended the game";
        }
        // The photo button, at the top right beside the music button, saves a picture.
        if (photo) {
            std::string clicked;
            EXPECT_EQ(RunProgram({"xdotool", "mousemove", "1120", "60", "sleep", "0.2", "mousedown",
                                  "1", "sleep", "0.05", "mouseup", "1"},
                                 clicked),
                      0)
                << clicked;
        }
        EXPECT_EQ(photo, WaitFor(
                             [&] {
                                 std::error_code ec;
                                 return std::filesystem::exists(dir + "/pictures/taletown", ec) &&
                                        !std::filesystem::is_empty(dir + "/pictures/taletown", ec);
                             },
                             std::chrono::seconds(photo ? 10 : 0)))
            << flag << " " << size;
        const int status = processes.Stop(game);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        std::ifstream state(dir + "/state.json");
        ASSERT_TRUE(state) << "no snapshot written";
        EXPECT_NEAR(ButtonIn(nlohmann::json::parse(state), "HomeButton").Y, 660, 1) << flag;
    }
}

TEST(Window, AResizedWindowDrawsItsPicturesAgainAtTheNewSize) {
    if (!Have("Xvfb") || !Have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    const std::string dir = FreshDir("window-resize");
    ProcessGuard processes;
    if (StartXServer(dir, processes).empty()) {
        GTEST_SKIP() << "this machine cannot run a virtual X display that clients can reach";
    }
    const std::string log = dir + "/game.log";
    pid_t game = 0;
    const std::string window = StartWindowedGame(dir, "--scene 1", log, processes, game);
    ASSERT_FALSE(window.empty()) << ReadLog(log);
    std::string output;
    // Dragged through a few sizes, as a hand does, while the game checks how its window keeps
    // its pixels; ending 540 pixels high shows 50 pixels a world unit instead of 66.67.
    std::vector<std::string> resize{"xdotool"};
    for (const char* size : {"1100 620", "700 400", "1200 700", "960 540"}) {
        const std::string s = size;
        for (const std::string& w :
             {std::string("windowsize"), window, s.substr(0, s.find(' ')),
              s.substr(s.find(' ') + 1), std::string("sleep"), std::string("0.05")})
            resize.push_back(w);
    }
    ASSERT_EQ(RunProgram(resize, output), 0) << output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    EXPECT_TRUE(LogSays(log, "the window is now 50.00 pixels per unit", deadline)) << ReadLog(log);

    const int status = processes.Stop(game);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << ReadLog(log);
    std::ifstream state(dir + "/state.json");
    ASSERT_TRUE(state) << "no snapshot written";
    const nlohmann::json pictures = nlohmann::json::parse(state)["pictures"];
    // The street in view at the new size: a 960 x 540 view's worth of pictures, not the old one.
    EXPECT_GT(pictures["resident"].get<int>(), 10) << pictures.dump();
    EXPECT_LT(pictures["resident_bytes"].get<size_t>(), 40u << 20) << pictures.dump();
}

}  // namespace
}  // namespace e2e
