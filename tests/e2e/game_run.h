#pragma once
// Runs the game executable headless with a script, in a fresh data folder, and reads back what
// it wrote.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

struct GameRun {
    int ExitStatus = -1;
    std::string Output;  // stdout and stderr together
    std::string Dir;     // the run's own folder: data/, the script, the snapshot
    nlohmann::json State;

    std::string DataDir() const { return Dir + "/data"; }
};

// A fresh folder for one test's runs, in the build tree (another tree's runs never touch it).
std::string FreshDir(const std::string& name);

// Sets the run folder's player settings so that rooms keep still until touched (room_motion
// off): nothing moves by itself, for the tests that watch the frame loop rest.
void StillRooms(const std::string& dir);

// Runs the game with `args` (a script written to the run folder when `script` is not empty,
// --headless, --data-dir and --state added), waits for it, reads the snapshot and checks that
// every object's attachments hold (ExpectAttachmentsHold).
GameRun RunGame(const std::string& dir, const std::string& script,
                std::vector<std::string> args = {});

// Runs the game as RunGame does (no snapshot is read), and kills it (SIGKILL) the moment it has
// written one of the files `names` of its data folder. True when it was killed so; false, and a
// test failure, when it ended before writing any of them.
bool RunGameKilledOnWrite(const std::string& dir, const std::string& script,
                          std::vector<std::string> args, const std::vector<std::string>& names);

// A test failure for each problem the snapshot's "attachment_problems" lists (what every run
// checks once it has ended).
void ExpectAttachmentsHold(const nlohmann::json& state);

// Runs a program with arguments; returns its exit status and sets `output`.
int RunProgram(const std::vector<std::string>& argv, std::string& output);

}  // namespace e2e
