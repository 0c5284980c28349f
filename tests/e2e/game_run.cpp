#include "game_run.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ExpectAttachmentsHold(const nlohmann::json& state) {
    if (!state.is_object() || !state.contains("attachment_problems")) return;
    for (const auto& problem : state["attachment_problems"])
        ADD_FAILURE() << "attachments at the end of the run: " << problem.get<std::string>();
}

GameRun RunGame(const std::string& dir, const std::string& script, std::vector<std::string> args) {
    GameRun run;
    run.Dir = dir;
    std::vector<std::string> argv{TALETOWN_GAME_EXE, "--headless", "--data-dir",
                                  run.DataDir(),     "--state",    dir + "/state.json"};
    if (!script.empty()) {
        std::ofstream(dir + "/script.txt") << script;
        argv.push_back("--script");
        argv.push_back(dir + "/script.txt");
    }
    argv.insert(argv.end(), args.begin(), args.end());
    fs::remove(dir + "/state.json");
    run.ExitStatus = RunProgram(argv, run.Output);
    std::ifstream state(dir + "/state.json");
    if (state) run.State = nlohmann::json::parse(state, nullptr, false);
    ExpectAttachmentsHold(run.State);
    return run;
}

}  // namespace e2e
