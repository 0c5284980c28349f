// The desktop install: `cmake --install` of this build into a fresh prefix puts both programs,
// the content, the menu entry and the icons where freedesktop menus look, and the installed game
// plays from the content installed beside it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

TEST(Desktop, TheInstallHoldsTheProgramsContentMenuEntryAndIconsAndTheGamePlaysFromIt) {
    const std::string prefix = FreshDir("desktop-install");
    std::string output;
    ASSERT_EQ(RunProgram({"cmake", "--install", TALETOWN_BUILD_DIR, "--prefix", prefix}, output), 0)
        << output;
    for (const char* file :
         {"bin/taletown", "bin/taletown-author", "share/taletown/content/settings.json",
          "share/taletown/content/scenes/2.json", "share/icons/hicolor/scalable/apps/taletown.svg"})
        EXPECT_TRUE(fs::exists(prefix + "/" + file)) << file;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string png = prefix + "/share/icons/hicolor/" + std::to_string(size) + "x" +
                                std::to_string(size) + "/apps/taletown.png";
        SDL_Surface* icon = IMG_Load(png.c_str());
        ASSERT_NE(icon, nullptr) << png;
        EXPECT_EQ(icon->w, size);
        EXPECT_EQ(icon->h, size);
        SDL_FreeSurface(icon);
    }
    std::ifstream entry(prefix + "/share/applications/taletown.desktop");
    std::stringstream text;
    text << entry.rdbuf();
    for (const char* line : {"[Desktop Entry]\n", "Type=Application\n", "Name=taletown\n",
                             "Exec=taletown\n", "Icon=taletown\n", "Exec=taletown --kiosk\n"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line;

    // The installed game finds its content beside it, not in the source tree.
    const std::string data = prefix + "/data";
    EXPECT_EQ(RunProgram({prefix + "/bin/taletown", "--headless", "--scene", "2", "--frames", "3",
                          "--data-dir", data, "--state", prefix + "/state.json"},
                         output),
              0)
        << output;
    const nlohmann::json state = ReadJson(prefix + "/state.json");
    EXPECT_EQ(state["scene"], 2);
    EXPECT_FALSE(state["objects"].empty());
    EXPECT_TRUE(fs::exists(data + "/airenfang"));

    EXPECT_EQ(RunProgram({prefix + "/bin/taletown", "--help"}, output), 0);
    EXPECT_NE(output.find("--fullscreen"), std::string::npos) << output;
    EXPECT_NE(output.find("--kiosk"), std::string::npos) << output;
}

}  // namespace
}  // namespace e2e
