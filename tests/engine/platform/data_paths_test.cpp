/*
 * Checks how the pictures folder is chosen, first by parsing user-dirs text held in memory, then
 * by resolving the path from environment variables and a config file. The second test changes the
 * environment of the whole process, so the order of its steps matters.
 */
#include "engine/platform/data_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

TEST(DataPaths, ThePicturesFolderIsReadFromUserDirs) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    // Leading spaces and a CRLF ending are accepted, while a relative path is refused.
    const Case cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/ann/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        {"  XDG_PICTURES_DIR=\"$HOME/Pictures\"\r\n", "/home/ann/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},      // turned off: the home folder
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},  // not quoted
        {"XDG_PICTURES_DIR=\"relative/dir\"\n", std::nullopt},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
        {"", std::nullopt},
        {"\x01\xff\"garbage", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PicturesDirInUserDirs(c.text, "/home/ann"), c.expected) << c.text;
}

TEST(DataPaths, PhotosGoToTheEnvironmentsFolderThenUserDirsThenPictures) {
    namespace fs = std::filesystem;
    const fs::path home =
        fs::temp_directory_path() / ("taletown-data-paths-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home / ".config");
    const char* savedHome = std::getenv("HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string oldHome = savedHome ? savedHome : "";
    setenv("HOME", home.c_str(), 1);
    // With this unset, the lookup uses .config under the temporary home.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(ResolvePicturesDir(), (home / "Pictures" / "taletown").string());
    // The temporary stream closes at the end of this statement, so the text is written before the
    // next lookup.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    EXPECT_EQ(ResolvePicturesDir(), (home / "Fotos" / "taletown").string());
    // The file still names Fotos, so this shows that the variable wins.
    setenv("XDG_PICTURES_DIR", "/tmp/elsewhere", 1);
    EXPECT_EQ(ResolvePicturesDir(), "/tmp/elsewhere/taletown");
    unsetenv("XDG_PICTURES_DIR");
    setenv("HOME", oldHome.c_str(), 1);
    fs::remove_all(home);
}

}  // namespace
}  // namespace engine
