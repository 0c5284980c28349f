// What the game offers families, played through the real game: the grown-ups' check answered as
// a grown-up would (reading the question from the snapshot), the corner behind it (volumes kept
// in the player's settings, the rooms of the last reset brought back, the way out on a shared
// screen), and the photo button in every room. Screen 1280x720: two thirds of a canvas unit a
// pixel, counted from the bottom-left.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A point of the canvas (units from the screen's middle) on the screen.
std::string At(double x, double y) {
    std::ostringstream out;
    out << 640 + x * 2 / 3 << " " << 360 + y * 2 / 3;
    return out.str();
}

std::string Tap(const std::string& at) {
    return "down 0 " + at + "\nframes 1\nup 0\nframes 2\n";
}

// The grown-ups' check's sum, from its words ("twenty-two plus thirty-four").
int SumOf(const std::string& question) {
    const std::map<std::string, int> words = {
        {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},      {"five", 5},
        {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},      {"ten", 10},
        {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
        {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},
        {"thirty", 30},  {"forty", 40},     {"fifty", 50}};
    int sum = 0;
    std::istringstream in(question);
    for (std::string word; in >> word;) {
        std::istringstream parts(word);
        for (std::string part; std::getline(parts, part, '-');) {
            if (auto it = words.find(part); it != words.end()) sum += it->second;
        }
    }
    return sum;
}

// Types `answer` on the check's keypad and presses OK.
std::string Answer(int answer) {
    std::string steps;
    for (char c : std::to_string(answer)) {
        const int place = c == '0' ? 9 : c - '1';
        steps += Tap(At(-400 + 135 * (place % 5), place < 5 ? -40 : -175));
    }
    return steps + Tap(At(345, -107));
}

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool HasButton(const nlohmann::json& state, const std::string& name) {
    for (const auto& button : state["buttons"])
        if (button["name"] == name) return true;
    return false;
}

// Past the title, a 3.2 s hold of the reset button, then the grown-ups' button; the longscene
// file is a played one (the shipped witch's house, a valid room unlike the shipped street).
const std::string ToTheGate =
    "frames 200\ndown 0 1213 67\nframes 195\nup 0\nframes 2\n" + Tap("60 60");

std::string Seeded(const std::string& name) {
    const std::string dir = FreshDir(name);
    fs::create_directories(dir + "/data");
    fs::copy_file(TALETOWN_SOURCE_DIR "/content/startdata/nvwufang", dir + "/data/longscene");
    return dir;
}

TEST(Families, AGrownUpPassesTheCheckSetsTheVolumesAndBringsBackTheRoomsOfTheLastReset) {
    const std::string asked = Seeded("families-gate");
    GameRun gate = RunGame(asked, ToTheGate);
    ASSERT_EQ(gate.ExitStatus, 0) << gate.Output;
    ASSERT_NE(gate.Output.find("progress reset"), std::string::npos) << gate.Output;
    EXPECT_EQ(gate.State["gate"]["shown"], true);
    EXPECT_EQ(gate.State["gate"]["passed"], false);
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_TRUE(HasButton(gate.State, "GateKey" + std::to_string(digit))) << digit;
    EXPECT_TRUE(HasButton(gate.State, "GateOk"));
    const int sum = SumOf(gate.State["gate"]["question"]);
    ASSERT_GT(sum, 20) << gate.State["gate"];

    // The same seed asks the same question: this time a grown-up answers it.
    const std::string dir = Seeded("families-corner");
    GameRun run = RunGame(dir, ToTheGate + Answer(sum) + "state " + dir + "/corner.json\n" +
                                   Tap(At(90, 190)) + Tap(At(90, 190)) + Tap(At(90, 60)) +
                                   Tap(At(-290, -230)) + "state " + dir + "/undone.json\n" +
                                   Tap(At(290, -90)) + Tap(At(572, 322)));
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    const nlohmann::json corner = ReadJson(dir + "/corner.json");
    EXPECT_EQ(corner["gate"]["passed"], true);
    EXPECT_EQ(corner["corner"]["shown"], true);
    EXPECT_TRUE(HasButton(corner, "CornerUndoReset"));
    EXPECT_FALSE(HasButton(corner, "CornerQuit"));  // only a shared screen needs it
    const nlohmann::json undone = ReadJson(dir + "/undone.json");
    EXPECT_NEAR(undone["corner"]["music_volume"].get<double>(), 0.8, 1e-6);
    EXPECT_NEAR(undone["corner"]["effects_volume"].get<double>(), 0.9, 1e-6);
    EXPECT_FALSE(HasButton(undone, "CornerUndoReset"));  // once only
    const nlohmann::json settings = ReadJson(run.DataDir() + "/settings.json");
    EXPECT_EQ(settings["music_volume"], "0.8");
    EXPECT_EQ(settings["effects_volume"], "0.9");
    EXPECT_EQ(Bytes(run.DataDir() + "/longscene"),
              Bytes(TALETOWN_SOURCE_DIR "/content/startdata/nvwufang"));
    EXPECT_FALSE(fs::exists(run.DataDir() + "/before_reset"));
    // The children's photos: the folder opens (headless, in the data folder).
    EXPECT_NE(run.Output.find("web page opened: file://" + run.DataDir() + "/pictures"),
              std::string::npos)
        << run.Output;
    // Closed, the corner forgets the check.
    EXPECT_EQ(run.State["corner"]["shown"], false);
    EXPECT_EQ(run.State["gate"]["passed"], false);

    // The next start hears the volumes kept.
    GameRun again = RunGame(dir, "frames 2\n", {"--data-dir", run.DataDir()});
    EXPECT_NEAR(again.State["corner"]["music_volume"].get<double>(), 0.8, 1e-6);

    // On a shared screen the corner is the way out: the run ends before the script does.
    const std::string kiosk = Seeded("families-kiosk");
    GameRun shared = RunGame(
        kiosk,
        ToTheGate + Answer(sum) + Tap(At(290, -230)) + "frames 30\nshot " + kiosk + "/after.png\n",
        {"--kiosk"});
    ASSERT_EQ(shared.ExitStatus, 0) << shared.Output;
    EXPECT_NE(shared.Output.find("the grown-ups' corner closes the game"), std::string::npos)
        << shared.Output;
    EXPECT_FALSE(fs::exists(kiosk + "/after.png"));
}

// A run in a copy of `from`'s data folder.
GameRun RunOnCopy(const GameRun& from, const std::string& name, const std::string& script) {
    const std::string dir = FreshDir(name);
    fs::copy(from.DataDir(), dir + "/data", fs::copy_options::recursive);
    return RunGame(dir, script);
}

TEST(Families, TheTrackBroughtBackIsTheOneTheGameKeepsOnWith) {
    // A child makes a character: it joins the character track.
    const std::string made =
        "frames 40\n" + Tap("640 360") + "frames 30\n" + Tap("66 653") + "frames 20\n";
    GameRun child = RunGame(FreshDir("families-track-made"), made, {"--scene", "4"});
    ASSERT_EQ(child.ExitStatus, 0) << child.Output;
    const int32_t id = child.State["creation"]["slots"][0]["UNIQUE_ID"];
    ASSERT_EQ(TrackRecordsOf(child.DataDir(), id), 1);
    // The rooms and the track are reset and brought back; then the character is edited, which
    // writes the track the game holds: the one brought back, with the character on it.
    GameRun asked = RunOnCopy(child, "families-track-asked", ToTheGate);
    const int sum = SumOf(asked.State["gate"]["question"]);
    GameRun back = RunOnCopy(
        child, "families-track-back",
        ToTheGate + Answer(sum) + Tap(At(-290, -230)) + Tap(At(572, 322)) + Tap("795 258") + made);
    ASSERT_EQ(back.ExitStatus, 0) << back.Output;
    EXPECT_NE(back.Output.find("the rooms are back as they were"), std::string::npos)
        << back.Output;
    EXPECT_EQ(TrackRecordsOf(back.DataDir(), id), 1);
}

TEST(Families, AVolumeSettingThatIsNoVolumeIsReportedAndHeardAtFull) {
    for (const char* bad : {"loud", "1.5", "-0.2", ""}) {
        const std::string dir = FreshDir("families-bad-volume");
        fs::create_directories(dir + "/data");
        std::ofstream(dir + "/data/settings.json")
            << nlohmann::json{{"music_volume", bad}, {"effects_volume", "0.4"}}.dump();
        GameRun run = RunGame(dir, "frames 2\n");
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        EXPECT_NE(run.Output.find("setting 'music_volume' must be a number from 0 to 1"),
                  std::string::npos)
            << bad << run.Output;
        EXPECT_EQ(run.State["corner"]["music_volume"], 1.0) << bad;
        EXPECT_NEAR(run.State["corner"]["effects_volume"].get<double>(), 0.4, 1e-6) << bad;
    }
}

int Difference(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(Families, ThePhotoButtonInEveryRoomSavesTheRoomWithoutItsButtonsAndNeverOverwrites) {
    for (const char* scene : {"1", "2", "3"}) {
        const std::string dir = FreshDir(std::string("families-photo-") + scene);
        // Two pictures at once: the same second of the clock.
        GameRun run = RunGame(dir,
                              "frames 40\nshot " + dir + "/screen.png\n" + Tap("1120 660") +
                                  Tap("1120 660") + "frames 30\n",
                              {"--scene", scene});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        EXPECT_TRUE(HasButton(run.State, "PhotoButton")) << scene;
        const auto& sounds = run.State["sounds"];
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "87"), 2) << sounds.dump();
        std::vector<std::string> pictures;
        for (const auto& entry : fs::directory_iterator(run.DataDir() + "/pictures"))
            pictures.push_back(entry.path().string());
        ASSERT_EQ(pictures.size(), 2u) << scene;
        std::sort(pictures.begin(), pictures.end());
        for (const std::string& picture : pictures) {
            EXPECT_EQ(fs::path(picture).filename().string().rfind("taletown 20", 0), 0u) << picture;
            SDL_Surface* image = IMG_Load(picture.c_str());
            ASSERT_NE(image, nullptr) << picture;
            EXPECT_EQ(image->w, 1280);
            EXPECT_EQ(image->h, 720);
            SDL_FreeSurface(image);
        }
        // Where the screen shows the home, photo and music buttons, the picture shows the room.
        for (const auto& [x, y] : {std::pair{60, 60}, {1120, 60}, {1220, 60}})
            EXPECT_GT(Difference(ColourAtPixel(dir + "/screen.png", x, y),
                                 ColourAtPixel(pictures[0], x, y)),
                      40)
                << scene << " at " << x;
    }
}

}  // namespace
}  // namespace e2e
