/*
 * Works out where the shipped content, the player's saved files and the player's pictures live,
 * from environment variables, SDL and the desktop's configuration, as chains in which the first
 * answer found wins. ResolveDataPaths fills both members of DataPaths, taking the content half
 * from ResolveContentDir. ResolvePicturesDir stands apart and hands the text of user-dirs.dirs to
 * PicturesDirInUserDirs, which touches neither disk nor environment. Nothing is cached between
 * calls, and only ResolveDataPaths creates folders.
 */
#include "engine/platform/data_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

std::string ResolveContentDir() {
    if (const char* env = std::getenv("TALETOWN_CONTENT_DIR"); env && *env) return env;
    if (char* base = SDL_GetBasePath()) {
        const fs::path beside = fs::path(base) / ".." / "share" / "taletown" / "content";
        // `beside` holds its own copy of the text by now, so the string SDL allocated can be
        // freed.
        SDL_free(base);
        std::error_code ec;
        // With `ec`, a missing path gives false instead of throwing. The canonical form folds the
        // ".." away: /opt/t/bin/ leads to /opt/t/share/taletown/content.
        if (fs::is_directory(beside, ec)) return fs::weakly_canonical(beside).string();
    }
    return TALETOWN_SOURCE_DIR "/content";
}

std::optional<std::string> PicturesDirInUserDirs(const std::string& text, const std::string& home) {
    std::istringstream lines(text);
    const std::string key = "XDG_PICTURES_DIR=";
    std::optional<std::string> found;
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.pop_back();
        // The length check stops a lone quote, which is both front and back, from passing and
        // making `size() - 2` wrap around.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        const std::string homeVar = "$HOME";
        if (value.compare(0, homeVar.size(), homeVar) == 0) {
            const std::string rest = value.substr(homeVar.size());
            // The home folder itself means the user turned the pictures folder off.
            if (rest.find_first_not_of('/') == std::string::npos || home.empty()) {
                // This also drops what an earlier line gave: a later usable line overrides an
                // earlier one, while a malformed line leaves `found` alone.
                found.reset();
                continue;
            }
            value = home + rest;
        }
        if (!value.empty() && value.front() == '/') found = value;
    }
    return found;
}

std::string ResolvePicturesDir() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg)
        return (fs::path(xdg) / "taletown").string();
    const char* homeEnv = std::getenv("HOME");
    const std::string home = homeEnv ? homeEnv : "";
    const char* configEnv = std::getenv("XDG_CONFIG_HOME");
    const fs::path config = configEnv && *configEnv ? fs::path(configEnv)
                            : home.empty()          ? fs::path()
                                                    : fs::path(home) / ".config";
    if (!config.empty()) {
        std::ifstream file(config / "user-dirs.dirs");
        std::stringstream text;
        // A file that did not open adds nothing, so the parser sees empty text and returns none.
        text << file.rdbuf();
        if (auto dir = PicturesDirInUserDirs(text.str(), home))
            return (fs::path(*dir) / "taletown").string();
    }
    const fs::path base = !home.empty() ? fs::path(home) : fs::temp_directory_path();
    return (base / "Pictures" / "taletown").string();
}

DataPaths ResolveDataPaths(const std::string& overrideDir) {
    DataPaths paths;
    paths.ContentDir = ResolveContentDir();
    std::string dir = overrideDir;
    if (dir.empty()) {
        if (char* pref = SDL_GetPrefPath("taletown", "taletown")) {
            dir = pref;
            SDL_free(pref);
        }
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::error_code ec;
    // create_directories also returns false when the folder already exists, so is_directory tells
    // that case from a real failure.
    if (dir.empty() || (!fs::create_directories(dir, ec) && !fs::is_directory(dir, ec))) {
        const std::string fallback = (fs::temp_directory_path(ec) / "taletown").string();
        Log::Error("cannot use the data folder '{}' ({}); saving to '{}' instead", dir,
                   ec ? ec.message() : "no folder", fallback);
        fs::create_directories(fallback, ec);
        dir = fallback;
    }
    paths.UserDir = dir;
    return paths;
}

}  // namespace engine
