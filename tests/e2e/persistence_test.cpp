// Saves across real runs of the game: starting files on first start, a room kept across
// processes, a damaged room file, a game killed while it saves, and the authoring tool's save
// commands.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "game/scenes/save_manager.h"
#include "game_run.h"
#include "script_steps.h"

// Runs the game and the authoring tool as separate processes and judges them by the files, logs
// and state they leave behind. TestContent builds a small content folder, lets the tool make its
// starting files, and points child processes at it through an environment variable, so it has to
// exist before a game is started. RunGame serves the runs that end by themselves; SavingGame forks
// its own child, because it has to stop the game in the middle of a save, and copies `environ` to
// do so. Save files are read back in the test process through SaveManager's static functions or
// checked by the tool.
extern char** environ;

namespace e2e {
namespace {

namespace fs = std::filesystem;
using game::RecordList;
using game::SaveManager;

// Reads the whole file unparsed, so comparisons catch a change in any byte. A file that cannot be
// opened gives an empty vector rather than an error.
std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parent folders are made first because ofstream creates none. The stream is a temporary that
// closes at the end of its statement, so the text is on disk before a child process looks for it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A tiny content folder: a table whose base 7 carries a cup, and a mug on the floor, in
// scene 1; its starting files made by the authoring tool. The game reads it through
// TALETOWN_CONTENT_DIR while the object lives.
class TestContent {
public:
    // Prefabs and scene are written before the tool runs, since the tool makes the starting files
    // from them. Its exit status is checked with EXPECT because gtest's ASSERT macros return from
    // the function, which a constructor does not allow.
    explicit TestContent(const std::string& dir) : root_(dir + "/content") {
        // The extra text starts with a comma because Prop sets it right after the Bottom child,
        // inside the same JSON array. The base sits at y 0.5, the top edge of a table 1 high.
        Write(root_ / "Prefabs2/1.json", Prop("Table", 1, 2, 1, R"(,
            {"name": "Base", "layer": "Base", "position": [0, 0.5],
             "components": [{"type": "BaseControl", "fields": {"BaseID": 7}},
                            {"type": "BoxCollider2D", "fields": {"Size": [2, 0.2]}}]})"));
        Write(root_ / "Prefabs2/2.json", Prop("Cup", 2, 0.6f, 0.6f, ""));
        // The cup rests exactly on the base: table y 2 + base 0.5 + half the cup's height 0.3 =
        // 2.8. Table and cup carry fixed ObjectIDs that the tests look up; the mug has none, so
        // the tool has to give it one.
        Write(root_ / "scenes/1.json", R"({"nodes": [
  {"name": "Room", "components": [{"type": "InputManager"}, {"type": "MavuObjectsLoader"}]},
  {"template": "Prefabs2/1", "name": "Table", "position": [2, 2, 50],
   "overrides": {".": {"components": {"MavuObject": {"MavuSave": {"PrefabID": 1, "ObjectID": 11}}}}}},
  {"template": "Prefabs2/2", "name": "Cup", "position": [2, 2.8, 50],
   "overrides": {".": {"components": {"MavuObject": {"MavuSave": {
       "PrefabID": 2, "ObjectID": 12, "Attaching": true, "ParentObjectID": 11, "ParentBaseID": 7}}}}}},
  {"template": "Prefabs2/2", "name": "Mug", "position": [-5, 1, 50]}]})");
        std::string output;
        EXPECT_EQ(
            RunProgram({TALETOWN_AUTHOR_EXE, "save", "startdata", "--content", Root()}, output), 0)
            << output;
        // Child processes inherit this, so neither RunGame nor SavingGame has to pass the folder
        // on. The tool above was given it as an argument instead.
        setenv("TALETOWN_CONTENT_DIR", Root().c_str(), 1);
    }
    // Without this, later tests in the same process would hand their games this test's folder. The
    // files themselves stay on disk.
    ~TestContent() { unsetenv("TALETOWN_CONTENT_DIR"); }

    std::string Root() const { return root_.string(); }
    // The name is joined on without a separator, as the tests also do with DataDir(), so it has to
    // bring its own leading slash.
    std::string Shipped(std::string_view name) const {
        return Root() + "/startdata" + std::string(name);
    }

private:
    // Doubled braces are fmt's escape for literal ones. Bottom sits half a height below the middle
    // and its collider is shifted up by the same half, so it covers the same box as the prop: for
    // the cup, h 0.6 gives position -0.3 and offset 0.3.
    static std::string Prop(const char* name, int prefab, float w, float h, const char* more) {
        return fmt::format(R"({{"name": "{0}", "layer": "Selection",
 "components": [
   {{"type": "MavuObject", "fields": {{"MavuSave": {{"PrefabID": {1}}}}}}},
   {{"type": "LayerControl"}}, {{"type": "TouchControl"}}, {{"type": "SelectionControl"}},
   {{"type": "MoveControl"}}, {{"type": "BoxCollider2D", "fields": {{"Size": [{2}, {3}]}}}}],
 "children": [
   {{"name": "Bottom", "position": [0, {4}],
    "components": [{{"type": "FindControl"}},
                   {{"type": "BoxCollider2D", "fields": {{"Size": [{2}, {3}], "Offset": [0, {5}]}}}}]}}{6}]}})",
                           name, prefab, w, h, -h / 2, h / 2, more);
    }

    fs::path root_;
};

// Two layers are unwrapped: the outer result carries a read error, the inner one is empty when the
// file holds something other than a room. Either way the test is marked failed and gets an empty
// list, so callers that index into it must assert the size first.
RecordList Room(const std::string& path) {
    auto read = SaveManager::LoadFromFile(path);
    EXPECT_TRUE(read && *read) << (read ? "not a room" : read.Err().Message);
    return read && *read ? **read : RecordList{};
}

TEST(Saves, FirstStartCopiesTheStartingFilesAndTheNextCopiesNothing) {
    const std::string dir = FreshDir("first-start");
    TestContent content(dir);
    GameRun first = RunGame(dir, "", {"--frames", "2"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    EXPECT_NE(first.Output.find("copied 5 starting files"), std::string::npos) << first.Output;
    for (std::string_view name : SaveManager::ShippedFiles) {
        EXPECT_EQ(Bytes(first.DataDir() + std::string(name)), Bytes(content.Shipped(name))) << name;
    }
    // CharacterCreation is not among the shipped files, so a start that only copies must not
    // produce it.
    EXPECT_FALSE(fs::exists(first.DataDir() + std::string(SaveManager::CharacterCreation)));

    // What the player has now stays, whatever ships.
    const std::string props = first.DataDir() + std::string(SaveManager::TrackProps);
    // The room's records are put in the props file as the player's own. A second start that copied
    // again would replace them, which the byte comparison below would show.
    ASSERT_TRUE(SaveManager::SaveToFile(props, Room(content.Shipped(SaveManager::LongScene))));
    const auto kept = Bytes(props);
    GameRun second = RunGame(dir, "", {"--frames", "2"});
    ASSERT_EQ(second.ExitStatus, 0) << second.Output;
    EXPECT_EQ(second.Output.find("copied"), std::string::npos) << second.Output;
    EXPECT_EQ(Bytes(props), kept);
}

// The finger goes down at y 2.2, inside the table (1.5 to 2.5) and below the cup, whose bottom is
// at 2.5, so the table is what gets dragged. The script asks for no save; the records are read
// from the player's file after the process has ended, then compared with what a second process
// shows.
TEST(Saves, APropOnABaseStaysOnItAfterTheGameIsClosedAndStartedAgain) {
    const std::string dir = FreshDir("kept-room");
    TestContent content(dir);
    // Drag the table to the left; the cup stays on its base.
    GameRun first = RunGame(dir,
                            "frames 10\ndown 0 w:2 w:2.2\nframes 12\n"
                            "move 0 w:-3 w:2.2 20\nup 0\nframes 5\n",
                            {"--scene", "1"});
    ASSERT_EQ(first.ExitStatus, 0) << first.Output;
    const RecordList saved = Room(first.DataDir() + std::string(SaveManager::LongScene));
    // Asserted before the records are indexed. The checks below also fix their order: table first,
    // then cup.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0]->ObjectID, 11);
    EXPECT_LT(saved[0]->x, 0);  // saved when the game closed, where it was left
    EXPECT_EQ(saved[1]->ObjectID, 12);
    EXPECT_TRUE(saved[1]->Attaching);
    EXPECT_EQ(saved[1]->ParentObjectID, 11);
    EXPECT_EQ(saved[1]->ParentBaseID, 7);

    // A new process has nothing but the player's file to go by.
    fs::remove_all(content.Root() + "/startdata");
    GameRun second = RunGame(dir, "", {"--scene", "1", "--frames", "20"});
    ASSERT_EQ(second.ExitStatus, 0) << second.Output;
    const nlohmann::json* table = FindObject(second.State, 11);
    const nlohmann::json* cup = FindObject(second.State, 12);
    // FindObject gives null for an object that is not there, so this has to stop the test before
    // the pointers are followed. They are used only while `second` is alive.
    ASSERT_TRUE(table && cup) << second.State.dump();
    EXPECT_FLOAT_EQ((*table)["x"].get<float>(), saved[0]->x);
    EXPECT_EQ((*cup)["parent_object"], 11);
    EXPECT_EQ((*cup)["parent_base"], 7);
    EXPECT_FLOAT_EQ((*cup)["x"].get<float>(), saved[1]->x);
    ASSERT_TRUE(FindObject(second.State, 1000001));  // the mug, with the identity the tool gave it
    // Scene 1 lists three props of its own; loading the saved three beside them would give six.
    EXPECT_EQ(second.State["objects"].size(), 3u);   // the scene's own copies were replaced
}

TEST(Saves, ADamagedRoomFileIsKeptAsideAndTheRoomStartsFromTheShippedCopy) {
    const std::string dir = FreshDir("damaged-room");
    TestContent content(dir);
    // Spelled out by hand because the file must be in place before the first run, when there is no
    // GameRun to ask for DataDir().
    const std::string room = dir + "/data" + std::string(SaveManager::LongScene);
    Write(room, "this is no room");
    GameRun run = RunGame(dir, "", {"--scene", "1", "--frames", "20"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_NE(run.Output.find(room + ": byte 0"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("kept it as " + room + ".damaged"), std::string::npos) << run.Output;
    std::ifstream aside(room + ".damaged");
    // The old contents must survive unchanged under the new name, while the room file itself ends
    // up whole again with three records.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "this is no room");
    const nlohmann::json* cup = FindObject(run.State, 12);
    ASSERT_TRUE(cup) << run.State.dump();
    EXPECT_EQ((*cup)["parent_object"], 11);
    EXPECT_EQ(Room(room).size(), 3u);
}

// A game saving every file every frame (TALETOWN_SAVE_EVERY_FRAME), logging "save loop:
// frame N" after each frame's saves; killed once `frames` lines have come.
class SavingGame {
public:
    // Returns once enough frames are logged or the game has ended; Reached() tells which. The
    // child keeps running afterwards, and only Kill() stops it, reaps it and closes the pipe.
    SavingGame(const std::string& dataDir, int frames) {
        int pipeFds[2];
        EXPECT_EQ(pipe(pipeFds), 0);
        std::vector<std::string> env;
        // execve replaces the whole environment, so the current one is copied, including the
        // content folder set by TestContent. The extra variable goes into this copy alone, which
        // keeps games started by RunGame from saving every frame.
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.emplace_back("TALETOWN_SAVE_EVERY_FRAME=1");
        // 100000 frames is far beyond the few waited for, so the game should still be running when
        // it is killed.
        const std::vector<std::string> args = {
            TALETOWN_GAME_EXE, "--headless", "--scene",    "1",
            "--frames",        "100000",     "--data-dir", dataDir};
        pid_ = fork();
        if (pid_ == 0) {
            // The counted log lines come on stderr, so that goes into the pipe and stdout is
            // dropped.
            dup2(pipeFds[1], STDERR_FILENO);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDOUT_FILENO);
            std::vector<char*> argv, envp;
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
            argv.push_back(nullptr);
            envp.push_back(nullptr);
            execve(argv[0], argv.data(), envp.data());
            // Reached only when execve fails. _exit ends the child without running the test
            // program's exit handlers; the parent then reads end of file and Reached() is false.
            _exit(127);
        }
        // The parent's copy of the write end has to go, or read() would wait forever after the
        // child's death instead of returning 0.
        close(pipeFds[1]);
        reader_ = pipeFds[0];
        std::string seen;
        char buffer[4096];
        int lines = 0;
        while (lines < frames) {
            const ssize_t n = read(reader_, buffer, sizeof buffer);
            if (n <= 0) break;
            seen.append(buffer, size_t(n));
            // Counting starts over on the whole text each time, because one read may end in the
            // middle of a marker and the next complete it. Several lines can arrive at once, so
            // the count may pass `frames`.
            lines = 0;
            for (size_t at = seen.find("save loop: frame"); at != std::string::npos;
                 at = seen.find("save loop: frame", at + 1))
                ++lines;
        }
        reached_ = lines >= frames;
        output_ = seen;
    }
    // Kills the game at once; true when it was still running.
    bool Kill(int spinMicroseconds) {
        // Spins instead of sleeping, since a sleep can overrun by more than the delay asked for.
        // The delay moves the kill to different points within the next frame's saves.
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(spinMicroseconds);
        while (std::chrono::steady_clock::now() < until) {
        }
        // SIGKILL cannot be caught, so the game gets no chance to finish a write or tidy up.
        kill(pid_, SIGKILL);
        int status = 0;
        // Waits until the process is gone, so the files no longer change while the test reads
        // them.
        waitpid(pid_, &status, 0);
        close(reader_);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    bool Reached() const { return reached_; }
    const std::string& Output() const { return output_; }

private:
    pid_t pid_ = -1;
    int reader_ = -1;
    bool reached_ = false;
    std::string output_;
};

// All 50 rounds share one data folder, so each game starts from whatever the last kill left,
// temporaries included.
TEST(Saves, AGameKilledWhileSavingLeavesEveryFileWholeOldOrNew) {
    const std::string dir = FreshDir("killed");
    TestContent content(dir);
    const std::string data = dir + "/data";
    // A fixed seed repeats the same frame counts and delays from run to run, though the exact
    // moment of each kill still depends on timing.
    std::mt19937 random(20241223);
    std::uniform_int_distribution<int> frames(1, 6), spin(0, 3000);
    for (int round = 0; round < 50; ++round) {
        SavingGame game(data, frames(random));
        ASSERT_TRUE(game.Reached()) << "round " << round << ":\n" << game.Output();
        ASSERT_TRUE(game.Kill(spin(random))) << "round " << round;

        for (std::string_view name : {SaveManager::LongScene, SaveManager::AirenFang,
                                      SaveManager::NvwuFang, SaveManager::CharacterTrack,
                                      SaveManager::TrackProps, SaveManager::CharacterCreation}) {
            const std::string path = data + std::string(name);
            // Only this file may be absent, as no starting copy of it is shipped. Any other
            // missing file fails the check, which exits with 1 for a path that is not there.
            if (name == SaveManager::CharacterCreation && !fs::exists(path)) continue;
            std::string output;
            ASSERT_EQ(RunProgram({TALETOWN_AUTHOR_EXE, "save", "check", path}, output), 0)
                << "round " << round << ": " << output;
        }
        // Each file holds one of the contents the game writes.
        std::vector<int32_t> ids;
        for (const auto& record : Room(data + std::string(SaveManager::LongScene)))
            ids.push_back(record->ObjectID);
        EXPECT_EQ(ids, (std::vector<int32_t>{11, 12, 1000001})) << "round " << round;
        const size_t props = Room(data + std::string(SaveManager::TrackProps)).size();
        // Either no props or all three: a count of 1 or 2 would mean a mixture of two saves.
        EXPECT_TRUE(props == 0 || props == 3) << "round " << round << ": " << props;
        // The two loads below take no path and work from these folders, which are static state and
        // must be set first.
        SaveManager::SetFolders(data, content.Root() + "/startdata");
        auto pages = SaveManager::LoadTrackData();
        ASSERT_TRUE(pages && *pages) << "round " << round;
        EXPECT_EQ((*pages)->size(), 4u);
        auto slots = SaveManager::LoadCreationData();
        ASSERT_TRUE(slots && *slots) << "round " << round;
        EXPECT_EQ((*slots)->size(), 20u);
    }
    // A temporary left by a kill is no obstacle to the next start.
    GameRun after = RunGame(dir, "", {"--scene", "1", "--frames", "3"});
    EXPECT_EQ(after.ExitStatus, 0) << after.Output;
    EXPECT_EQ(after.State["objects"].size(), 3u);
}

TEST(AuthorSaves, EveryCharacterRigStartsAsACharacterWhateverNumberItWasGiven) {
    const std::string dir = FreshDir("author-rigs");
    const fs::path content = dir + "/content";
    // A human rig numbered like a prop and a dwarf rig with no number at all.
    const auto rig = [](const char* name, const char* module, int objectId, int prefab) {
        // The placeholders are numbered because the ObjectID and PrefabID come before the module
        // in the text but after it in the arguments.
        return fmt::format(R"({{"name": "{0}", "layer": "Selection", "components": [
   {{"type": "MavuObject", "fields": {{"MavuSave": {{"ObjectID": {2}, "PrefabID": {3}}}}}}},
   {{"type": "SelectionControl"}}, {{"type": "MoveControl"}}, {{"type": "{1}"}}],
 "children": [{{"name": "Bottom", "components": [{{"type": "FindControl"}}]}}]}})",
                           name, module, objectId, prefab);
    };
    Write(content / "scenes/1.json", "{\"nodes\": [" + rig("villager", "SpineControl", 21, 5) +
                                         ", " + rig("dwarf", "SpineControlAiRen", 22, 0) + "]}");
    std::string output;
    ASSERT_EQ(RunProgram({TALETOWN_AUTHOR_EXE, "save", "startdata", "--content", content.string()},
                         output),
              0)
        << output;
    EXPECT_NE(output.find("'dwarf' has a character rig"), std::string::npos) << output;
    const RecordList room =
        Room(content.string() + "/startdata" + std::string(SaveManager::LongScene));
    ASSERT_EQ(room.size(), 2u);
    // Both rigs must come out with the character prefab and character data, although one was
    // numbered 5 and the other 0.
    for (const auto& record : room) {
        EXPECT_EQ(record->PrefabID, SaveManager::CharacterID) << record->ObjectID;
        EXPECT_TRUE(record->My_CharacterData) << record->ObjectID;
    }
}

// TestContent has already made the files once, so this second run into another folder gives a pair
// to compare. Anything that varied between runs, such as a clock or random number, would break the
// equality.
TEST(AuthorSaves, StartDataIsTheSameEveryTimeAndEveryFileChecks) {
    const std::string dir = FreshDir("author-startdata");
    TestContent content(dir);
    std::string output;
    ASSERT_EQ(RunProgram({TALETOWN_AUTHOR_EXE, "save", "startdata", "--content", content.Root(),
                          "--out", dir + "/again"},
                         output),
              0)
        << output;
    for (std::string_view name : SaveManager::ShippedFiles) {
        EXPECT_EQ(Bytes(dir + "/again" + std::string(name)), Bytes(content.Shipped(name))) << name;
        EXPECT_EQ(RunProgram({TALETOWN_AUTHOR_EXE, "save", "check", content.Shipped(name)}, output),
                  0)
            << output;
    }
    EXPECT_EQ(RunProgram({TALETOWN_AUTHOR_EXE, "save", "dump",
                          content.Shipped(SaveManager::CharacterTrack)},
                         output),
              0);
    // With exceptions turned off, bad JSON gives a discarded value that is no object, so the next
    // line fails and prints the tool's output.
    const nlohmann::json dump = nlohmann::json::parse(output, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << output;
    ASSERT_EQ(dump["typed"]["pages"].size(), 4u);
    std::vector<size_t> sizes;
    int dwarfs = 0;
    for (const auto& page : dump["typed"]["pages"]) {
        sizes.push_back(page.size());
        for (const auto& record : page) {
            EXPECT_EQ(record["PrefabID"], -50);
            // An unset ID must be dumped as null, which this tells apart from an empty string.
            EXPECT_TRUE(record["My_CharacterData"]["ID_tou"].is_null());
            dwarfs += record["My_CharacterData"]["IsAiRen"].get<bool>() ? 1 : 0;
        }
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{6, 6, 6, 5}));
    EXPECT_EQ(dwarfs, 4);
    EXPECT_TRUE(dump["graph"]["objects"].is_array());
}

// Makes the files afresh from the repository's content and compares them with the copies kept
// there, so a content change that affects them fails here until they are made again. `--out` keeps
// the run from touching the source tree.
TEST(AuthorSaves, TheShippedStartingFilesAreCurrent) {
    const std::string dir = FreshDir("author-shipped");
    const std::string content = TALETOWN_SOURCE_DIR "/content";
    std::string output;
    ASSERT_EQ(
        RunProgram({TALETOWN_AUTHOR_EXE, "save", "startdata", "--content", content, "--out", dir},
                   output),
        0)
        << output;
    for (std::string_view name : SaveManager::ShippedFiles) {
        EXPECT_EQ(Bytes(dir + std::string(name)), Bytes(content + "/startdata" + std::string(name)))
            << name << " is out of date: run taletown-author save startdata";
    }
}

// The track and the rooms tell characters apart by UNIQUE_ID and objects by ObjectID: two shipped
// records sharing either would be taken for one when a character is carried between rooms.
TEST(AuthorSaves, EveryShippedCharacterAndObjectHasItsOwnIdentity) {
    // The shipped folder is given as the player's folder, so UserFile() and LoadTrackData() read
    // the shipped files directly, without a game having copied them.
    SaveManager::SetFolders(TALETOWN_SOURCE_DIR "/content/startdata", "");
    std::vector<RecordList> lists;
    for (std::string_view room : SaveManager::RoomFiles) {
        auto read = SaveManager::LoadFromFile(SaveManager::UserFile(room));
        ASSERT_TRUE(read && *read) << room;
        lists.push_back(**read);
    }
    auto pages = SaveManager::LoadTrackData();
    ASSERT_TRUE(pages && *pages);
    for (const RecordList& page : **pages) lists.push_back(page);

    // Each identity maps to the place where it was first seen, so a clash can name both records.
    std::map<int32_t, std::string> uniqueIds;
    std::map<int32_t, std::string> objectIds;
    for (size_t list = 0; list < lists.size(); ++list) {
        for (const auto& record : lists[list]) {
            const std::string where = fmt::format("list {} object {}", list, record->ObjectID);
            // Zero stands for no ObjectID, so several records may share it.
            if (record->ObjectID != 0) {
                // emplace leaves an existing entry alone and returns it, so `at->second` is the
                // earlier holder when `fresh` is false.
                auto [at, fresh] = objectIds.emplace(record->ObjectID, where);
                EXPECT_TRUE(fresh) << where << " has the ObjectID of " << at->second;
            }
            if (record->PrefabID != SaveManager::CharacterID) continue;
            ASSERT_TRUE(record->My_CharacterData) << where;
            const int32_t id = record->My_CharacterData->UNIQUE_ID;
            EXPECT_NE(id, 0) << where;
            auto [at, fresh] = uniqueIds.emplace(id, where);
            EXPECT_TRUE(fresh) << where << " has the UNIQUE_ID of " << at->second;
        }
    }
    // 23 on the track, 6 villagers in the street, 4 in the dwarfs' house, the witch.
    EXPECT_EQ(uniqueIds.size(), 34u);
}

TEST(AuthorSaves, BadArgumentsAndBadFilesAreNamed) {
    const std::string dir = FreshDir("author-bad");
    Write(dir + "/junk", "junk");
    Write(dir + "/CharacterCreation", "");
    std::string output;
    // Exit status 2 means the command line was wrong, 1 that it was understood but the file was
    // not acceptable. An empty file counts as bad too.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{}, 2},
        {{"load"}, 2},
        {{"save"}, 2},
        {{"save", "peek", "x"}, 2},
        {{"save", "check"}, 2},
        {{"save", "startdata", "--out"}, 2},
        {{"save", "startdata", "--wide"}, 2},
        {{"save", "check", dir + "/junk"}, 1},
        {{"save", "check", dir + "/missing"}, 1},
        {{"save", "dump", dir + "/junk"}, 1},
        {{"save", "check", dir + "/CharacterCreation"}, 1},
    };
    for (const auto& [args, status] : cases) {
        std::vector<std::string> argv{TALETOWN_AUTHOR_EXE};
        argv.insert(argv.end(), args.begin(), args.end());
        EXPECT_EQ(RunProgram(argv, output), status) << output;
        if (status == 2) {
            EXPECT_NE(output.find("usage: taletown-author"), std::string::npos) << output;
        } else {
            // The last argument is the file's path in every case with status 1. The case with no
            // arguments has status 2, so back() is not called on an empty list.
            EXPECT_NE(output.find(args.back()), std::string::npos) << output;
        }
    }
}

}  // namespace
}  // namespace e2e
