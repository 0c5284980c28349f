#include "engine/platform/data_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

std::string ResolveContentDir() {
    if (const char* env = std::getenv("TALETOWN_CONTENT_DIR"); env && *env) return env;
    if (char* base = SDL_GetBasePath()) {
        const fs::path beside = fs::path(base) / ".." / "share" / "taletown" / "content";
        SDL_free(base);
        std::error_code ec;
        if (fs::is_directory(beside, ec)) return fs::weakly_canonical(beside).string();
    }
    return TALETOWN_SOURCE_DIR "/content";
}

std::string ResolvePicturesDir() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg)
        return (fs::path(xdg) / "taletown").string();
    const char* home = std::getenv("HOME");
    const fs::path base = home && *home ? fs::path(home) : fs::temp_directory_path();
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
