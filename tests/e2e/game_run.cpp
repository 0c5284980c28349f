/*
 * Gives each test a folder of its own, runs the game there and hands back what it left. FreshDir
 * comes first, as the script and the snapshot go straight into that folder; StillRooms, where
 * wanted, follows it and precedes the launch. Launches that share a folder also share its data,
 * which is how a test sees what a relaunch keeps. RunGame goes through a shell and waits, while
 * RunGameKilledOnWrite forks by itself because it needs the pid to kill.
 */
#include "game_run.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace e2e {

namespace fs = std::filesystem;

void StillRooms(const std::string& dir) {
    fs::create_directories(dir + "/data");
    std::ofstream(dir + "/data/settings.json") << R"({"room_motion": "off"})";
}

std::string FreshDir(const std::string& name) {
    const fs::path dir = fs::path(TALETOWN_E2E_RUNS_DIR) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

int RunProgram(const std::vector<std::string>& argv, std::string& output) {
    std::string command;
    for (const std::string& a : argv) {
        std::string quoted = "'";
        // A single quote cannot be escaped inside single quotes, so it closes them, adds an
        // escaped quote and opens them again: it's becomes 'it'\''s'.
        for (char c : a) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += quoted + "' ";
    }
    command += "2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer;
    output.clear();
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // A shell that did not exit normally gives -1, the same value as a pipe that could not be
    // opened.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ExpectAttachmentsHold(const nlohmann::json& state) {
    // A null or unparsable snapshot passes quietly here, so callers check the exit status
    // themselves.
    if (!state.is_object() || !state.contains("attachment_problems")) return;
    for (const auto& problem : state["attachment_problems"])
        ADD_FAILURE() << "attachments at the end of the run: " << problem.get<std::string>();
}

namespace {

std::vector<std::string> GameArguments(const std::string& dir, const std::string& script,
                                       const std::vector<std::string>& args) {
    std::vector<std::string> argv{TALETOWN_GAME_EXE, "--headless", "--data-dir",
                                  dir + "/data",     "--state",    dir + "/state.json"};
    if (!script.empty()) {
        std::ofstream(dir + "/script.txt") << script;
        argv.push_back("--script");
        argv.push_back(dir + "/script.txt");
    }
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// Whether the inotify events in `events` name one of `names`.
bool NamesOneOf(const char* events, ssize_t length, const std::vector<std::string>& names) {
    for (const char* at = events; at < events + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 &&
            std::ranges::find(names, std::string_view(event->name)) != names.end())
            return true;
        // Events vary in size: len counts the name with its padding, so a 16-byte header with a
        // len of 16 puts the next event 32 bytes on.
        at += sizeof(inotify_event) + event->len;
    }
    return false;
}

}  // namespace

bool RunGameKilledOnWrite(const std::string& dir, const std::string& script,
                          std::vector<std::string> args, const std::vector<std::string>& names) {
    const std::vector<std::string> argv = GameArguments(dir, script, args);
    // The watch needs an existing folder, and it is set before the fork so that no early rename is
    // missed.
    fs::create_directories(dir + "/data");
    // The files are written beside and renamed into place; a write is a rename into the folder.
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, (dir + "/data").c_str(), IN_MOVED_TO) < 0) {
        ADD_FAILURE() << "cannot watch " << dir << "/data";
        return false;
    }
    // The child holds the pipe's writing end until it ends: then the reading end reports it.
    int ended[2];
    if (pipe(ended) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ended[0]);
        const std::string output = dir + "/output.txt";
        if (!freopen(output.c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0)
            _exit(126);
        std::vector<char*> raw;
        for (const auto& a : argv) raw.push_back(const_cast<char*>(a.c_str()));
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    // With the parent's own copy of the writing end open, the reading end would never report that
    // the child has ended.
    close(ended[1]);
    bool written = false;
    while (!written) {
        pollfd fds[2] = {{watch, POLLIN, 0}, {ended[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) break;
        // The watch is looked at first, so a write still counts when the game's end is reported in
        // the same poll.
        if (fds[0].revents & POLLIN) {
            alignas(inotify_event) char events[4096];
            const ssize_t n = read(watch, events, sizeof events);
            written = n > 0 && NamesOneOf(events, n, names);
            if (written) kill(pid, SIGKILL);
        } else if (fds[1].revents) {
            break;  // it ended without writing them
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(watch);
    close(ended[0]);
    // A game that had already exited when the signal was sent keeps its normal status and counts
    // as not killed.
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed) << "the game ended before writing any of the files watched";
    return killed;
}

GameRun RunGame(const std::string& dir, const std::string& script, std::vector<std::string> args) {
    GameRun run;
    run.Dir = dir;
    const std::vector<std::string> argv = GameArguments(dir, script, args);
    // Otherwise a run that ends without a snapshot would pass off the previous launch's as its
    // own.
    fs::remove(dir + "/state.json");
    run.ExitStatus = RunProgram(argv, run.Output);
    std::ifstream state(dir + "/state.json");
    if (state) run.State = nlohmann::json::parse(state, nullptr, false);
    ExpectAttachmentsHold(run.State);
    return run;
}

}  // namespace e2e
